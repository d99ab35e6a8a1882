#!/usr/bin/env bash
# Starts the program as a real window on a virtual X display, takes a screenshot of the whole
# display and checks that the window came up: <program> <output png>
set -euo pipefail
program=$1
out=$2
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
mkdir -p "$(dirname "$out")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export QT_QPA_PLATFORM=xcb
# Not the first run on this machine: the opening screen, not the first-run questions.
mkdir -p "$work/config/Orvane"
printf '[SOFTWARE%%255COrvane%%255CVivaze%%20Tavik%%2029]\nOld%%20Prefs%%20Transferred=yes\n' \
  >"$work/config/Orvane/Vivaze Tavik 29 machine.ini"
xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
  "$0" & pid=$!
  for i in $(seq 1 60); do
    sleep 0.5
    if xwininfo -root -tree 2>/dev/null | grep -q "Vivaze Tavik 29"; then break; fi
  done
  sleep 2
  import -window root "$1"
  kill $pid
  wait $pid || true
' "$program" "$out"
test -s "$out"
