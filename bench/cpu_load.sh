#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program costs the processor: it runs under Xvfb with a PulseAudio null sink, in a
# fresh home, first idle and then (if START names xdotool commands that start a run)
# practising; for each stretch the share of one core it used, read from /proc.
#   bench/cpu_load.sh BUILD_DIR [DISPLAY_NUMBER] [SECONDS]
# START="xdotool args..." is run after the idle stretch to start a practice run; on the
# 1280x800 screen the first lesson starts with the lesson button, the browser's OK and the
# lesson page's OK:
#   START="mousemove 218 200 click 1 sleep 3 mousemove 979 623 click 1 sleep 3 mousemove 869 623 click 1"
# SETTLE is the wait before the idle stretch (8 s: start-up, first paint, the clock map
# settling; give more to see the idle window once the bar library's thumbnails are all made).
# The sound server runs as a desktop's does, taking the samples through shared memory; NO_SHM=1
# sends them through the socket instead (PulseAudio's --disable-shm, as the real-server test
# runs it), which about doubles the system calls of SDL's audio thread. The program sees no
# JACK server (as on a desktop without one): a JACK server that happens to run on the machine
# would add its MIDI clients' threads to the figures. Per-thread figures (main thread, audio
# thread, others) follow each stretch. On a shared or virtual machine the figures vary by a
# few tenths of a percent from run to run: take several.
set -euo pipefail
build="${1:?build folder with tappwerk}"
display="${2:-31}"
seconds="${3:-30}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/rt" "$work/music" "$work/data"
chmod 700 "$work/rt"

Xvfb ":$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
pids+=($!)
HOME="$work/home" XDG_RUNTIME_DIR="$work/rt" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
  ${NO_SHM:+--disable-shm=yes} -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" \
  -L "module-null-sink sink_name=tw format=float32le channels=1 rate=44100" >/dev/null 2>&1 &
pids+=($!)
sleep 2

DISPLAY=":$display" HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_MUSIC_DIR="$work/music" \
  XDG_RUNTIME_DIR="$work/rt" PULSE_SERVER="unix:$work/native" SDL_AUDIODRIVER=pulseaudio \
  JACK_NO_START_SERVER=1 JACK_DEFAULT_SERVER="tappwerk-bench-none-$$" \
  "$build/tappwerk" >/dev/null 2>&1 &
app=$!
pids+=($app)
sleep "${SETTLE:-8}"

ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
# "id name ticks" per thread.
threads() {
  for t in /proc/"$app"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(tr ' ' _ <"$t/comm")" "$(awk '{print $14 + $15}' "$t/stat" 2>/dev/null || echo 0)"
  done
}
hz="$(getconf CLK_TCK)"
measure() {
  local before after tb ta
  before="$(ticks)"
  tb="$(threads)"
  sleep "$seconds"
  after="$(ticks)"
  ta="$(threads)"
  awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" -v what="$1" \
    'BEGIN { printf "%-10s %5.2f %% of one core over %d s\n", what, 100 * (b - a) / hz / s, s }'
  # Per thread (the main thread has the program's id); a thread that ended meanwhile is left out.
  awk -v hz="$hz" -v s="$seconds" -v main="$app" 'NR == FNR { was[$1] = $3; next }
    { d = $3 - ($1 in was ? was[$1] : 0)
      if (d > 0 || $1 == main) printf "  %-18s %5.2f %%\n", ($1 == main ? "main thread" : $2), 100 * d / hz / s }' \
    <(printf '%s\n' "$tb") <(printf '%s\n' "$ta")
}
measure idle
if [ -n "${START:-}" ]; then
  # shellcheck disable=SC2086
  DISPLAY=":$display" xdotool $START
  sleep 3
  measure practice
fi
