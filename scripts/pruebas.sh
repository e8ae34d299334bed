#!/usr/bin/env bash
# Checks the format of the C++ files, builds the suite and runs every test: once in a
# normal build, once in a build of the logic alone (no program, no widget), and once more
# with AddressSanitizer and UndefinedBehaviorSanitizer. Warnings are errors in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/prepara-sistema.sh
scripts/prepara-impresora.sh

export QT_QPA_PLATFORM=offscreen
hilos=$(nproc)

# Every tracked C++ file as the checked-in .clang-format has it (Debian's clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The three builds are the presets of CMakePresets.json, so that one is run by name alone.
cmake --preset pruebas >/dev/null
cmake --build --preset pruebas -j "$hilos"
# clang-tidy (bugprone, performance) over every file of src/ and tools/, as that build has them.
scripts/revisa-tidy.sh build-pruebas
ctest --preset pruebas -j "$hilos"

# The logic alone: the configure step refuses a logic library that links Qt Gui or Widgets,
# and nothing of them may be needed to build the logic and its tests.
cmake --preset logica >/dev/null
cmake --build --preset logica -j "$hilos"
ctest --preset logica -j "$hilos"

cmake --preset sanitizadores >/dev/null
cmake --build --preset sanitizadores -j "$hilos"
ctest --preset sanitizadores -j "$hilos"
