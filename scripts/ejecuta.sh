#!/usr/bin/env bash
# Builds the suite, installs it into a folder and starts ZEL_Test from there.
#   ZEL_SUITE     folder of the installed suite (default: ./suite in the project)
#   ZEL_PANTALLA  number of the virtual screen used when there is no display (default 77)
#   Further arguments are passed to CMake as cache settings, e.g. -DZEL_CLAVE_ADMIN=1234.
set -euo pipefail
cd "$(dirname "$0")/.."
proyecto=$(pwd)
suite=${ZEL_SUITE:-$proyecto/suite}

scripts/prepara-sistema.sh
# Only the programs and the files they install: no tests, no benchmarks.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_PRUEBAS=OFF -DZEL_BENCHMARKS=OFF "$@" >/dev/null
cmake --build build-release
# The install step's own lines (the PINs it set) are shown, not the list of files copied.
estado=0
salida=$(cmake --install build-release --prefix "$suite" 2>&1) || estado=$?
printf '%s\n' "$salida" | grep -v '^-- \(Installing\|Up-to-date\)' || true
[ "$estado" -eq 0 ] || exit "$estado"

exec "$proyecto/scripts/arranca-suite.sh" "$suite"
