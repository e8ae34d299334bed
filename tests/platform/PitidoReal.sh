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
