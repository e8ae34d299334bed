#!/usr/bin/env bash
# What the probes of two builds write from the same inputs, byte for byte: the list lines
# of 5,000 results, the workbook of 253 rows, the register of 32,000 patients loaded,
# cleaned, sorted and saved, and one patient's sessions over seven folders. A change made
# for speed keeps every byte: build the commit before it beside this one and compare.
#   bench/compara-salidas.sh BUILD_BEFORE BUILD_AFTER
set -euo pipefail
antes=${1:?usage: compara-salidas.sh BUILD_BEFORE BUILD_AFTER}
despues=${2:?usage: compara-salidas.sh BUILD_BEFORE BUILD_AFTER}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sonda() { echo "$1/bench/$2"; }

# The inputs, laid out once by the build before.
"$(sonda "$antes" viewers/sonda_listado)" crea "$dir/Listado" 5000
"$(sonda "$antes" viewers/sonda_exportacion)" crea "$dir/Libro"
"$(sonda "$antes" registro/sonda_registro)" crea "$dir/Pacientes"
"$(sonda "$antes" sesiones/sonda_sesiones)" crea "$dir/Sesiones"
# Files changed less than a second ago are not kept for the export: let them settle.
sleep 2

fallos=0
compara() {
  if cmp -s "$2" "$3"; then
    echo "same: $1 ($(wc -c <"$2") bytes)"
  else
    echo "DIFFERENT: $1"
    fallos=1
  fi
}
for lado in antes despues; do
  b=${!lado}
  "$(sonda "$b" viewers/sonda_listado)" "$dir/Listado" "$dir/lineas.$lado"
  "$(sonda "$b" viewers/sonda_exportacion)" "$dir/Libro"
  cp "$dir/Libro/ExcelFiles/Bench.xls" "$dir/libro.$lado"
  "$(sonda "$b" registro/sonda_registro)" "$dir/Pacientes" "$dir/pacientes.$lado"
  "$(sonda "$b" sesiones/sonda_sesiones)" "$dir/Sesiones" P137 >"$dir/sesiones.$lado"
done
compara "list lines" "$dir/lineas.antes" "$dir/lineas.despues"
compara "workbook" "$dir/libro.antes" "$dir/libro.despues"
compara "register" "$dir/pacientes.antes" "$dir/pacientes.despues"
compara "sessions" "$dir/sesiones.antes" "$dir/sesiones.despues"
exit "$fallos"
