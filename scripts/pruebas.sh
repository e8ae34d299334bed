#!/usr/bin/env bash
# Builds the suite and runs every test: once in a normal build, once more with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/prepara-sistema.sh
scripts/prepara-impresora.sh

export QT_QPA_PLATFORM=offscreen
hilos=$(nproc)

cmake -S . -B build-pruebas -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_WERROR=ON >/dev/null
cmake --build build-pruebas -j "$hilos"
ctest --test-dir build-pruebas --output-on-failure -j "$hilos" --timeout 600

cmake -S . -B build-sanitizadores -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZEL_SANITIZE=ON -DZEL_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitizadores -j "$hilos"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitizadores --output-on-failure -j "$hilos" --timeout 900
