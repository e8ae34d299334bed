#!/usr/bin/env bash
# Builds the suite, installs it into a folder and starts ZEL_Test from there.
#   ZEL_SUITE  folder of the installed suite (default: ./suite in the project)
#   Further arguments are passed to CMake as cache settings, e.g. -DZEL_CLAVE_ADMIN=1234.
set -euo pipefail
cd "$(dirname "$0")/.."
proyecto=$(pwd)
suite=${ZEL_SUITE:-$proyecto/suite}

scripts/prepara-sistema.sh
# Only the programs and the files they install: no tests, no benchmarks.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEL_PRUEBAS=OFF -DZEL_BENCHMARKS=OFF "$@" >/dev/null
cmake --build build-release
cmake --install build-release --prefix "$suite" | grep -v '^-- \(Installing\|Up-to-date\)' || true

cd "$suite"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  pantalla=:${ZEL_PANTALLA:-77}
  if ! xdpyinfo -display "$pantalla" >/dev/null 2>&1; then
    Xvfb "$pantalla" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    for _ in $(seq 50); do xdpyinfo -display "$pantalla" >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  export DISPLAY=$pantalla
  echo "No hay pantalla: ZEL_Test se abre en la pantalla virtual $DISPLAY (1280 x 720)."
  echo "Para verla:  DISPLAY=$DISPLAY import -window root captura.png"
fi
exec ./ZEL_Test
