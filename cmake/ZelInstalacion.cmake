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

# Installation settings: PINs and names of the first run. Empty PINs are drawn at random
# when the suite is installed and printed once.
set(ZEL_CLAVE_INICIAL "" CACHE STRING "Four-digit code written to Clave at first run")
set(ZEL_CLAVE_MAESTRA "" CACHE STRING "Master PIN (four characters), empty for none")
set(ZEL_CLAVE_ADMIN "" CACHE STRING "Administrator PIN (four characters)")
set(ZEL_DOCTOR_CODIGO "D1" CACHE STRING "Code of the first doctor")
set(ZEL_DOCTOR_CLAVE "" CACHE STRING "PIN of the first doctor (four characters)")
set(ZEL_DOCTOR_NOMBRE "Doctor" CACHE STRING "Name of the first doctor")
set(ZEL_PACIENTE_NOMBRE "Paciente de prueba" CACHE STRING "Name of the first patient (ID 0)")

# Rpath so that the installed programs find nothing outside the suite but the system's Qt.
set(CMAKE_INSTALL_RPATH "")
