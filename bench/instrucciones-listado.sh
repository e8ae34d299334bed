#!/usr/bin/env bash
# The instructions a viewer's listing takes per result file, counted by valgrind's callgrind
# (repeatable, unlike the clock): Quintar's probe lists 5,000 results once and twice; the
# difference is one listing as a second click on "Lee datos" runs it (clearing what the
# first kept), and the first run alone is the whole process from its start.
#   bench/instrucciones-listado.sh BUILD_DIR
set -euo pipefail
b=${1:?usage: instrucciones-listado.sh BUILD_DIR}
n=5000
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sonda="$b/bench/viewers/sonda_listado"
"$sonda" crea "$dir/Suite" "$n"
# Files changed less than a second ago are not kept for the export: let them settle.
sleep 2
cuenta() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 | sed -n 's/.*Collected : //p'
}
una=$(cuenta "$sonda" "$dir/Suite")
dos=$(cuenta "$sonda" dos "$dir/Suite")
echo "files: $n"
echo "whole process, one listing: $una instructions, $((una / n)) per file"
echo "one listing: $((dos - una)) instructions, $(((dos - una) / n)) per file"
