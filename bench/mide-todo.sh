#!/usr/bin/env bash
# The whole-process figures of the suite against their floors, in one run, from a Release
# build: ZEL_Test's start until the menu is drawn and its memory there (against an empty
# maximised Qt window, and against a window that fills the screen and draws one line of
# text; and with a register of 32,000 patients against the empty window), then
# bench_procesos: the register of 32,000 patients and an export of 253 rows (against cp;
# the export also less an empty Qt Core program, and against LibreOffice when it is
# installed), a viewer's listing of 5,000 results (against a C program reading the same
# files) and one patient's sessions (against ls -f). Medians over the runs; "ratio" is the
# median of the pairs' ratios. The listing's instructions per file:
# bench/instrucciones-listado.sh; the start-up's instructions: bench/instrucciones-arranque.sh.
#   bench/mide-todo.sh BUILD_DIR
set -euo pipefail
b=${1:?usage: mide-todo.sh BUILD_DIR}
pantalla=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  pantalla=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
"${pantalla[@]}" "$b/bench/arranque/bench_arranque" --benchmark_counters_tabular=true
"$b/bench/procesos/bench_procesos" --benchmark_counters_tabular=true
