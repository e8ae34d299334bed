#!/usr/bin/env bash
# Runs clang-tidy with the checked-in .clang-tidy over the C++ files of src/ and tools/,
# as the given build compiles them (its compile_commands.json). With --cambiados, only the
# files changed against main (committed or not); without, every file. Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?uso: revisa-tidy.sh BUILD [--cambiados]}
[ -f "$build/compile_commands.json" ] || { echo "revisa-tidy: falta $build/compile_commands.json" >&2; exit 2; }

if [ "${2:-}" = "--cambiados" ]; then
  base=$(git merge-base HEAD main 2>/dev/null || git rev-parse HEAD)
  mapfile -t ficheros < <( (git diff --name-only "$base"; git diff --name-only) | sort -u |
    grep -E '^(src|tools)/.*\.cpp$' || true)
else
  mapfile -t ficheros < <(git ls-files 'src/*.cpp' 'tools/*.cpp')
fi
presentes=()
for f in "${ficheros[@]}"; do [ -f "$f" ] && presentes+=("$PWD/$f"); done
[ ${#presentes[@]} -eq 0 ] && { echo "revisa-tidy: nada que revisar"; exit 0; }

# run-clang-tidy takes its files as patterns: each path, anchored and escaped, is one.
patrones=()
for f in "${presentes[@]}"; do patrones+=("^$(printf '%s' "$f" | sed 's/[.[\*^$+?(){}|]/\\&/g')\$"); done
echo "revisa-tidy: ${#presentes[@]} ficheros"
salida=$(run-clang-tidy -p "$build" -j "$(nproc)" -quiet "${patrones[@]}" 2>&1) || true
if grep -E "(warning|error): " <<<"$salida"; then
  echo "revisa-tidy: clang-tidy ha encontrado lo de arriba" >&2
  exit 1
fi
