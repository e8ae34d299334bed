#!/usr/bin/env bash
# The four whole-process figures of the suite against their floors, in one run, from a
# Release build: ZEL_Test's start until the menu is drawn and its memory there (against an
# empty maximised Qt window), the register of 32,000 patients (against cp) and an export of
# 253 rows (against cp). Medians over the runs; "ratio" is the median of the pairs' ratios.
#   bench/mide-todo.sh BUILD_DIR
set -euo pipefail
b=${1:?usage: mide-todo.sh BUILD_DIR}
pantalla=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  pantalla=(xvfb-run -a -s "-screen 0 1920x1080x24")
fi
"${pantalla[@]}" "$b/bench/arranque/bench_arranque" --benchmark_counters_tabular=true
"$b/bench/procesos/bench_procesos" --benchmark_counters_tabular=true
