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

cmake -S . -B build-pruebas -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_WERROR=ON >/dev/null
cmake --build build-pruebas -j "$hilos"
ctest --test-dir build-pruebas --output-on-failure -j "$hilos" --timeout 600

# The logic alone: the configure step refuses a logic library that links Qt Gui or Widgets,
# and nothing of them may be needed to build the logic and its tests.
cmake -S . -B build-logica -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_WERROR=ON -DZEL_SOLO_LOGICA=ON -DZEL_BENCHMARKS=OFF >/dev/null
cmake --build build-logica -j "$hilos"
ctest --test-dir build-logica --output-on-failure -j "$hilos" --timeout 600

cmake -S . -B build-sanitizadores -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_WERROR=ON -DZEL_SANITIZE=ON -DZEL_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitizadores -j "$hilos"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitizadores --output-on-failure -j "$hilos" --timeout 900
