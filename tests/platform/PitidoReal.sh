#!/usr/bin/env bash
# One beep through a real sound server: PulseAudio with a null sink, recorded from its
# monitor and measured with sox. Then the same beep with no server at all, which must play
# nothing, report nothing and not hang.
#   PitidoReal.sh <sonda_pitido>
set -euo pipefail
sonda=$1
for p in pulseaudio pactl parec sox; do
  command -v "$p" >/dev/null || { echo "Sin $p: no se puede probar el sonido real"; exit 77; }
done

dir=$(mktemp -d)
pa=""
rec=""
limpia() {
  [ -n "$rec" ] && kill "$rec" 2>/dev/null || true
  [ -n "$pa" ] && kill "$pa" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$dir"
}
trap limpia EXIT

export XDG_RUNTIME_DIR="$dir" HOME="$dir" PULSE_SERVER="unix:$dir/sock"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=file:"$dir/pa.log" \
  -L "module-null-sink sink_name=nula rate=48000 channels=1 format=s16le" \
  -L "module-native-protocol-unix socket=$dir/sock auth-anonymous=1" &
pa=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null

hercios=900
ms=300
parec -d nula.monitor --format=s16le --rate=48000 --channels=1 --raw --latency-msec=20 >"$dir/rec.raw" &
rec=$!
sleep 0.5
bloqueo=$("$sonda" "$hercios" "$ms")
sleep 0.5
kill "$rec"
wait "$rec" 2>/dev/null || true
rec=""

# The tone without the silence around it. sox fails on a recording with no sound at all,
# which is said with what the server logged.
stat=$(sox -t raw -r 48000 -e signed -b 16 -c 1 "$dir/rec.raw" -n \
  silence 1 0.001 2% reverse silence 1 0.001 2% reverse stat 2>&1) || {
  echo "No se grabó ningún sonido ($(stat -c %s "$dir/rec.raw") bytes grabados): $stat"
  tail -n 20 "$dir/pa.log"
  exit 1
}
echo "$stat"
largo=$(awk -F: '/^Length/ {gsub(/ /, "", $2); print $2}' <<<"$stat")
frecuencia=$(awk -F: '/^Rough/ {gsub(/ /, "", $2); print $2}' <<<"$stat")
echo "Bloqueó ${bloqueo} ms; sonó ${largo} s a ${frecuencia} Hz"
awk -v f="$frecuencia" -v h="$hercios" 'BEGIN { exit !(f > h * 0.98 && f < h * 1.02) }' ||
  { echo "Frecuencia fuera de lo esperado"; exit 1; }
# The server may drop the first few ms of a stream that starts; nothing may be added.
awk -v l="$largo" -v m="$ms" 'BEGIN { exit !(l > m / 1000 * 0.9 && l < m / 1000 + 0.02) }' ||
  { echo "Duración fuera de lo esperado"; exit 1; }
[ "$bloqueo" -ge $((ms - 5)) ] || { echo "No bloqueó mientras sonaba"; exit 1; }

# Beeps of the default 50 ms at the preview's low tone, each from a stream of its own as the
# buttons play them: the server may drop the start of a stream, never of the tone.
parec -d nula.monitor --format=s16le --rate=48000 --channels=1 --raw --latency-msec=20 >"$dir/cortos.raw" &
rec=$!
for _ in $(seq 50); do [ -s "$dir/cortos.raw" ] && break; sleep 0.1; done
sleep 0.3
for _ in 1 2 3 4 5; do
  "$sonda" 200 50 >/dev/null
  sleep 0.3
done
kill "$rec"
wait "$rec" 2>/dev/null || true
rec=""
# Each run of sound above 2% of full scale, joined across the tone's own zero crossings.
largos=$(python3 - "$dir/cortos.raw" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
v = struct.unpack("<%dh" % (len(d) // 2), d[: len(d) // 2 * 2])
umbral, hueco, i, largos = 655, 48 * 5, 0, []
while i < len(v):
    if abs(v[i]) <= umbral:
        i += 1
        continue
    ultimo = j = i
    while j < len(v) and j - ultimo < hueco:
        if abs(v[j]) > umbral:
            ultimo = j
        j += 1
    largos.append("%.1f" % ((ultimo + 1 - i) / 48))
    i = j
print(" ".join(largos))
PY
)
echo "Pitidos de 50 ms a 200 Hz: sonaron ${largos} ms"
[ "$(wc -w <<<"$largos")" -eq 5 ] || { echo "No sonaron los cinco pitidos"; exit 1; }
for l in $largos; do
  awk -v l="$l" 'BEGIN { exit !(l > 46 && l < 55) }' || { echo "Pitido de $l ms: cortado"; exit 1; }
done

# No server: nothing plays, the call returns.
kill "$pa"
wait "$pa" 2>/dev/null || true
pa=""
export PULSE_SERVER="unix:$dir/no-existe"
inicio=$(date +%s%N)
"$sonda" "$hercios" "$ms" >/dev/null
fin=$(date +%s%N)
[ $(((fin - inicio) / 1000000)) -lt 5000 ] || { echo "Sin servidor el pitido se quedó colgado"; exit 1; }
echo "Sin servidor: nada sonó y nada falló"
