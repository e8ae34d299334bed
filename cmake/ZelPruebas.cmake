include(GoogleTest)

# zel_prueba(NAME [GUI] SOURCES ... LIBS ...)
# A GoogleTest program run by ctest; its main sets the offscreen platform, a fixed locale
# and the shared test data folder. GUI tests are left out of a logic-only build.
function(zel_prueba nombre)
  cmake_parse_arguments(P "GUI" "" "SOURCES;LIBS" ${ARGN})
  if(P_GUI AND ZEL_SOLO_LOGICA)
    return()
  endif()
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
    TEST_PREFIX "${nombre}.")
endfunction()
