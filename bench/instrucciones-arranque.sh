#!/usr/bin/env bash
# The instructions of ZEL_Test's start until the menu's first frame, all threads, counted by
# valgrind's callgrind (repeatable, unlike the clock), beside its floors: an empty maximised
# Qt window and a window that fills the screen and draws one line of text; then the same
# start with a register of 32,000 patients. The suite is installed from the build into a
# temporary folder and started once before counting.
#   bench/instrucciones-arranque.sh BUILD_DIR
set -euo pipefail
b=$(cd "${1:?usage: instrucciones-arranque.sh BUILD_DIR}" && pwd)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sonda="$b/bench/arranque/libzel_sonda_cuadro.so"
cmake --install "$b" --prefix "$dir/Suite" >/dev/null
# The probe ends the process once the widget named has drawn its first frame.
arranca() {
  local objeto=$1
  shift
  LD_PRELOAD="$sonda" ZEL_SONDA_OBJETO="$objeto" ZEL_SONDA_FD=3 "$@" 3>/dev/null
}
# A child forked to start another program (D-Bus's autolaunch) is reported too, first; the
# process started ends last.
cuenta() {
  local objeto=$1
  shift
  LD_PRELOAD="$sonda" ZEL_SONDA_OBJETO="$objeto" ZEL_SONDA_FD=3 \
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 3>/dev/null 2>&1 |
    sed -n 's/.*Collected : //p' | tail -n 1
}
arranca FrmMenu "$dir/Suite/ZEL_Test"
vacia=$(cuenta VentanaVacia "$b/bench/arranque/zel_ventana_vacia")
texto=$(cuenta VentanaTexto "$b/bench/arranque/zel_ventana_texto")
zel=$(cuenta FrmMenu "$dir/Suite/ZEL_Test")
"$b/bench/registro/sonda_registro" crea "$dir/Suite/Resul/Pacientes"
arranca FrmMenu "$dir/Suite/ZEL_Test"
zel32=$(cuenta FrmMenu "$dir/Suite/ZEL_Test")
echo "empty window: $vacia"
echo "window with one line of text: $texto"
echo "ZEL_Test to the menu: $zel ($(echo "scale=2; $zel / $vacia" | bc)x empty, $(echo "scale=2; $zel / $texto" | bc)x text)"
echo "ZEL_Test with 32,000 patients: $zel32 ($(echo "scale=2; $zel32 / $vacia" | bc)x empty)"
