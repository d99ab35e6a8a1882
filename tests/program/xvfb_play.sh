#!/usr/bin/env bash
# A person's session with the real program on a virtual X display, step by step:
#   xvfb_play.sh start <program> <folder>   starts the display and the program, shot 0.png
#   xvfb_play.sh click <folder> X Y [...]   clicks at screen points (pairs), waits, next shot
#   xvfb_play.sh key <folder> KEY [...]     presses keys (xdotool names), waits, next shot
#   xvfb_play.sh stop <folder>              closes the program and the display
# Each step leaves the next numbered screenshot in the folder and prints its path.
set -euo pipefail
cmd=$1
shift
shot() {
  local dir=$1 n
  n=$(find "$dir" -maxdepth 1 -name '*.png' | wc -l)
  DISPLAY=$(cat "$dir/display") import -window root "$dir/$n.png"
  echo "$dir/$n.png"
}
case "$cmd" in
  start)
    program=$1 dir=$2
    mkdir -p "$dir" "$dir/home/run"
    chmod 700 "$dir/home/run"
    Xvfb :77 -screen 0 1400x1000x24 >/dev/null 2>&1 &
    echo $! >"$dir/xvfb.pid"
    echo ":77" >"$dir/display"
    sleep 1
    DISPLAY=:77 XDG_RUNTIME_DIR="$dir/home/run" XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/data" \
      QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 "$program" >"$dir/program.log" 2>&1 &
    echo $! >"$dir/program.pid"
    for _ in $(seq 1 60); do
      sleep 0.5
      DISPLAY=:77 xwininfo -root -tree 2>/dev/null | grep -q "Vivaze Tavik 29" && break
    done
    sleep 2
    shot "$dir"
    ;;
  click)
    dir=$1
    shift
    while [ $# -ge 2 ]; do
      DISPLAY=$(cat "$dir/display") xdotool mousemove "$1" "$2" click 1
      shift 2
      sleep "${XVFB_PLAY_PAUSE:-1.5}"
    done
    shot "$dir"
    ;;
  key)
    dir=$1
    shift
    for k in "$@"; do
      DISPLAY=$(cat "$dir/display") xdotool key "$k"
      sleep "${XVFB_PLAY_PAUSE:-1.5}"
    done
    shot "$dir"
    ;;
  stop)
    dir=$1
    kill "$(cat "$dir/program.pid")" 2>/dev/null || true
    sleep 1
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
    ;;
esac
