#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How exactly key taps are timed: runs bench_key_stamps under its own Xvfb server (the real
# main window practising a bar, keys pressed through XTest) and prints its figures.
#   bench/key_stamps.sh BUILD_DIR [DISPLAY_NUMBER] [PRESSES]
# On a machine busy with other work the figures show the waiting for a processor more than
# the program: NICE=-10 (as root) runs the X server and the program ahead of the rest.
set -euo pipefail
build="${1:?build folder with bench_key_stamps}"
display="${2:-43}"
presses="${3:-200}"
nice="${NICE:-0}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores, nice $nice"
nice -n "$nice" Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy nice -n "$nice" "$build/bench_key_stamps" "$presses"
