include(GoogleTest)

# zel_prueba(NAME [GUI] SOURCES ... LIBS ...)
# A GoogleTest program run by ctest; its main sets the offscreen platform, a fixed locale
# and the shared test data folder.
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
    TEST_PREFIX "${nombre}.")
endfunction()

# zel_comprueba_logica(TARGET ...)
# A test that the given libraries' sources and their headers use no widget or
# drawing header: the logic links Qt Core at most.
function(zel_comprueba_logica)
  set(archivos "")
  foreach(objetivo IN LISTS ARGN)
    if(NOT TARGET ${objetivo})
      continue()
    endif()
    get_target_property(fuentes ${objetivo} SOURCES)
    get_target_property(carpeta ${objetivo} SOURCE_DIR)
    foreach(f IN LISTS fuentes)
      if(NOT IS_ABSOLUTE "${f}")
        set(f "${carpeta}/${f}")
      endif()
      if(f MATCHES "\\.(cpp|h)$" AND EXISTS "${f}")
        list(APPEND archivos "${f}")
        string(REGEX REPLACE "\\.cpp$" ".h" cabecera "${f}")
        if(EXISTS "${cabecera}")
          list(APPEND archivos "${cabecera}")
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES archivos)
  string(REPLACE ";" "|" archivos "${archivos}")
  add_test(NAME capas.logica_sin_widgets
           COMMAND ${CMAKE_COMMAND} "-DARCHIVOS=${archivos}" -P ${CMAKE_SOURCE_DIR}/cmake/CompruebaCapas.cmake)
endfunction()
