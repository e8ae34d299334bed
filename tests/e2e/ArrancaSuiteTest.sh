#!/usr/bin/env bash
# The run command's last step (scripts/arranca-suite.sh) with ZEL_Test stood in for by small
# programs: when ZEL_Test ends, nothing the step started is left running (the virtual
# screen included), its private runtime folder is gone, and a screen it did not start is
# left as it was. Every process of a case carries a mark in its environment, so that one
# left behind is found even when it has left the script's process group.
#   ArrancaSuiteTest.sh <arranca-suite.sh>
set -uo pipefail
guion=$1
for p in Xvfb xdpyinfo xwininfo xmessage; do
  command -v "$p" >/dev/null || { echo "Sin $p: no se puede probar el arranque"; exit 77; }
done

dir=$(mktemp -d)
fallos=0
otra=""
limpia() {
  [ -n "$otra" ] && kill "$otra" 2>/dev/null && wait "$otra" 2>/dev/null
  rm -rf "$dir"
}
trap limpia EXIT

falla() {
  echo "FALLO ($caso): $*"
  fallos=$((fallos + 1))
}

# A display number that no screen of the machine has.
libre() {
  local n=$((300 + RANDOM % 600))
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  echo "$n"
}

# The processes whose environment holds the mark.
marcados() {
  local f
  for f in $(grep -lsxz "ZEL_MARCA_PRUEBA=$1" /proc/[0-9]*/environ); do
    f=${f%/environ}
    [ "${f#/proc/}" = "$$" ] || echo "${f#/proc/} $({ tr '\0' ' ' <"$f/cmdline"; } 2>/dev/null)"
  done
}

# Waits, at most $2 tenths of a second, for the command $1 to succeed.
espera() {
  local i
  for ((i = 0; i < $2; i++)); do
    eval "$1" && return 0
    sleep 0.1
  done
  eval "$1"
}

# A suite folder whose ZEL_Test is the given script body.
suite() {
  rm -rf "$dir/suite" "$dir/visto"
  mkdir -p "$dir/suite"
  printf '#!/usr/bin/env bash\n%s\n' "$1" >"$dir/suite/ZEL_Test"
  chmod +x "$dir/suite/ZEL_Test"
}

# Runs the step in the background with the case's mark and no display.
arranca() {
  marca="$caso-$$-$RANDOM"
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ZEL_MARCA_PRUEBA="$marca" ZEL_PANTALLA="$pantalla" \
    bash "$guion" "$dir/suite" >"$dir/salida" 2>"$dir/errores" &
  pid=$!
}

# The step has ended with status $1, and nothing it started is left.
comprueba_fin() {
  local estado=0
  if ! espera '! kill -0 $pid 2>/dev/null' 150; then
    falla "no termina"
    kill "$pid" 2>/dev/null
  fi
  wait "$pid" || estado=$?
  [ "$estado" -eq "$1" ] || falla "termina con $estado, no $1; $(cat "$dir/errores")"
  espera '[ -z "$(marcados "$marca")" ]' 30 || falla "quedan procesos: $(marcados "$marca")"
  xdpyinfo -display ":$pantalla" >/dev/null 2>&1 && falla "la pantalla virtual :$pantalla sigue abierta"
  local runtime
  runtime=$(sed -n 2p "$dir/visto" 2>/dev/null)
  [ -n "$runtime" ] || falla "ZEL_Test no tuvo carpeta de Qt"
  [ -n "$runtime" ] && [ -e "$runtime" ] && falla "queda la carpeta $runtime"
}

# ZEL_Test, as the step starts it, writes what it was given: display, runtime folder and
# its mode.
anota='printf "%s\n%s\n%s\n" "$DISPLAY" "$XDG_RUNTIME_DIR" "$(stat -c %a "$XDG_RUNTIME_DIR")" >"'$dir'/visto"'

caso="sale-enseguida"
pantalla=$(libre)
suite "$anota
exit 3"
arranca
comprueba_fin 3
[ "$(sed -n 1p "$dir/visto")" = ":$pantalla" ] || falla "ZEL_Test no tuvo la pantalla :$pantalla"
[ "$(sed -n 3p "$dir/visto")" = 700 ] || falla "la carpeta de Qt no es privada: $(sed -n 3p "$dir/visto")"
grep -q "pantalla virtual :$pantalla" "$dir/salida" || falla "no dice qué pantalla: $(cat "$dir/salida")"

# A program that ZEL_Test started keeps its window on the screen; the screen ends after it.
caso="deja-un-programa"
pantalla=$(libre)
suite "$anota
xmessage -timeout 60 visor >/dev/null 2>&1 &
echo \$! >'$dir/visor'
sleep 1
exit 0"
arranca
espera "[ -s '$dir/visor' ] && grep -q 'Quedan programas' '$dir/salida'" 100 || falla "no espera al programa"
kill -0 "$pid" 2>/dev/null || falla "terminó con el programa aún abierto"
visor=$(cat "$dir/visor")
kill "$visor" 2>/dev/null
comprueba_fin 0

# Stopped by a signal while ZEL_Test runs: ZEL_Test and the screen end with it.
caso="senal"
pantalla=$(libre)
suite "$anota
exec sleep 60"
arranca
espera "[ -s '$dir/visto' ]" 100 || falla "ZEL_Test no arrancó"
kill -TERM "$pid"
comprueba_fin 143

# A display given: no screen is started, and the given one stays.
caso="con-pantalla"
pantalla=$(libre)
Xvfb ":$pantalla" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
otra=$!
espera "xdpyinfo -display :$pantalla >/dev/null 2>&1" 100 || falla "no arranca la pantalla de la prueba"
suite "$anota
exit 0"
marca="$caso-$$-$RANDOM"
env -u XDG_RUNTIME_DIR DISPLAY=":$pantalla" ZEL_MARCA_PRUEBA="$marca" bash "$guion" "$dir/suite" \
  >"$dir/salida" 2>"$dir/errores"
estado=$?
runtime=$(sed -n 2p "$dir/visto")
[ -n "$runtime" ] && [ -e "$runtime" ] && falla "queda la carpeta $runtime"
[ "$estado" -eq 0 ] || falla "termina con $estado"
[ -z "$(marcados "$marca")" ] || falla "quedan procesos: $(marcados "$marca")"
xdpyinfo -display ":$pantalla" >/dev/null 2>&1 || falla "terminó la pantalla que no había abierto"
[ -s "$dir/salida" ] && falla "habla de una pantalla virtual: $(cat "$dir/salida")"

if [ "$fallos" -gt 0 ]; then exit 1; fi
echo "4 casos bien"
