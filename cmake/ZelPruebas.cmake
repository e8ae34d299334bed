include(GoogleTest)

# zel_prueba(NAME [GUI] SOURCES ... LIBS ...)
# A GoogleTest program run by ctest on Qt's offscreen platform with a fixed locale.
function(zel_prueba nombre)
  cmake_parse_arguments(P "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${nombre} ${P_SOURCES})
  if(P_GUI)
    set(principal zel_main_pruebas_gui)
  else()
    set(principal zel_main_pruebas)
  endif()
  target_link_libraries(${nombre} PRIVATE ${P_LIBS} zel_soporte_pruebas ${principal} GTest::gtest GTest::gmock)
  gtest_discover_tests(${nombre}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;ZEL_FIXTURES=${ZEL_FIXTURES}"
    TEST_PREFIX "${nombre}.")
endfunction()
