# Where each part of the suite goes inside the installed suite folder.
set(ZEL_DIR_EXE       "Programas/Exe")
set(ZEL_DIR_SONIDOS   "Programas/Sonidos")
set(ZEL_DIR_AYUDA_ES  "Programas/Ayuda")
set(ZEL_DIR_AYUDA_EN  "Programas/Help")
set(ZEL_DIR_PREF      "Pref")
set(ZEL_DIR_BINAURAL  "Binaural")

# Shared test data, read in place from the folder shared/fixtures beside the checkout.
set(ZEL_FIXTURES "${PROJECT_SOURCE_DIR}/../shared/fixtures" CACHE PATH "Folder of shared test data (read in place)")
if(ZEL_PRUEBAS AND NOT EXISTS "${ZEL_FIXTURES}/xls-samples")
  message(WARNING "Shared test data not found in ${ZEL_FIXTURES}: the workbook sample tests will fail. "
                  "Set ZEL_FIXTURES to the folder that holds xls-samples.")
endif()

# Installation settings given to the install step (tools/instalador). Empty: not given, the
# suite keeps what it has; a new suite gets random PINs, doctor D1 "Doctor" and the
# patient "Paciente de prueba".
set(ZEL_CLAVE_INICIAL "" CACHE STRING "Four-digit code written to Pref/Clave at first run (empty: keep, or draw)")
set(ZEL_CLAVE_MAESTRA "" CACHE STRING "Master PIN (four characters) (empty: keep; none in a new suite)")
set(ZEL_CLAVE_ADMIN "" CACHE STRING "Administrator PIN (four characters) (empty: keep, or draw)")
set(ZEL_DOCTOR_CODIGO "" CACHE STRING "Code of the first doctor (empty: keep, or D1)")
set(ZEL_DOCTOR_CLAVE "" CACHE STRING "PIN of the first doctor (four characters) (empty: keep, or draw)")
set(ZEL_DOCTOR_NOMBRE "" CACHE STRING "Name of the first doctor (empty: keep, or Doctor)")
set(ZEL_PACIENTE_NOMBRE "" CACHE STRING "Name of the first patient, ID 0 (empty: keep, or Paciente de prueba)")

# Rpath so that the installed programs find nothing outside the suite but the system's Qt.
set(CMAKE_INSTALL_RPATH "")
