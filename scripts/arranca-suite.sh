#!/usr/bin/env bash
# Starts ZEL_Test from an installed suite and waits for it to end; the run command's last
# step. Without a display it opens a virtual screen (Xvfb) for it. What this script starts
# (the virtual screen, and the private runtime folder it makes for Qt) it ends when
# ZEL_Test ends, also when it is stopped with Ctrl+C or a signal. A program that ZEL_Test
# started on the virtual screen (a viewer, a module) keeps it until that program closes.
#   scripts/arranca-suite.sh SUITE
#   ZEL_PANTALLA  number of the virtual screen (default 77); a screen already there is used
#                 and left running
set -euo pipefail
suite=${1:?"uso: $0 CARPETA_DE_LA_SUITE"}
cd "$suite"

zel=""
xvfb=""
runtime=""
termina() {
  if [ -n "$zel" ]; then
    kill -TERM "$zel" 2>/dev/null || true
    wait "$zel" 2>/dev/null || true
  fi
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
}
trap termina EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  pantalla=:${ZEL_PANTALLA:-77}
  if ! xdpyinfo -display "$pantalla" >/dev/null 2>&1; then
    Xvfb "$pantalla" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do
      xdpyinfo -display "$pantalla" >/dev/null 2>&1 && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if ! xdpyinfo -display "$pantalla" >/dev/null 2>&1; then
      echo "No se pudo abrir la pantalla virtual $pantalla; elija otro número con ZEL_PANTALLA." >&2
      exit 1
    fi
  fi
  export DISPLAY=$pantalla
  echo "No hay pantalla: ZEL_Test se abre en la pantalla virtual $DISPLAY (1280 x 720)."
  echo "Para verla:  DISPLAY=$DISPLAY import -window root captura.png"
fi

# Qt keeps its runtime files in a private folder of the user (mode 0700), which a session
# without a desktop does not give.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/zel-runtime.XXXXXX")
  chmod 0700 "$runtime"
  export XDG_RUNTIME_DIR=$runtime
fi

# ZEL_Test runs in the background so that a signal to this script ends it at once.
./ZEL_Test &
zel=$!
estado=0
wait "$zel" || estado=$?
zel=""

ventanas() { xwininfo -display "$pantalla" -root -children 2>/dev/null | sed -n 's/^ *\([0-9]*\) child.*/\1/p'; }
if [ -n "$xvfb" ] && [ "$(ventanas)" != 0 ]; then
  echo "Quedan programas de la suite abiertos en la pantalla virtual $pantalla; se cierra cuando terminen."
  while [ "$(ventanas)" != 0 ] && kill -0 "$xvfb" 2>/dev/null; do sleep 1; done
fi
exit "$estado"
