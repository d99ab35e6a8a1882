#!/usr/bin/env bash
# The program as main.cpp builds it, offscreen: every command of the main window has a handler,
# and the welcome and goodbye sounds follow the display settings' greetings switch.
# <program>
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work/home"
export QT_QPA_PLATFORM=offscreen VIVAZE_QUIT_AFTER_MS=1500
mkdir -p "$work/config/Orvane" "$work/home"
# Not the first run on this machine: the opening screen, not the first-run questions.
printf '[SOFTWARE%%255COrvane%%255CVivaze%%20Tavik%%2029]\nOld%%20Prefs%%20Transferred=yes\n' \
  >"$work/config/Orvane/Vivaze Tavik 29 machine.ini"

run() {
  rm -f "$work/sounds" "$work/commands"
  VIVAZE_SOUND_LOG="$work/sounds" VIVAZE_UNHANDLED_COMMANDS="$work/commands" timeout 120 "$program" >"$work/out" 2>&1 ||
    { cat "$work/out"; echo "the program failed"; exit 1; }
  touch "$work/sounds"
}

run
test -f "$work/commands" || { echo "no list of commands was written"; exit 1; }
if [ -s "$work/commands" ]; then
  echo "commands of the main window without a handler:"; cat "$work/commands"; exit 1
fi
grep -q "Welcome/welcome-1.wav" "$work/sounds" || { echo "no welcome sound"; cat "$work/sounds"; exit 1; }
grep -q "Goodbye/bye-[123].wav" "$work/sounds" || { echo "no goodbye sound"; cat "$work/sounds"; exit 1; }

# The options were saved on exit: greetings off, and neither greeting plays.
ini="$work/config/Orvane/Vivaze Tavik 29.ini"
grep -q "m_SoundGreetings=" "$ini" || { echo "the display settings hold no greetings switch"; exit 1; }
sed -i 's/m_SoundGreetings=.*/m_SoundGreetings=0/' "$ini"
run
if grep -q "Welcome\|Goodbye" "$work/sounds"; then
  echo "greetings played although they are switched off:"; cat "$work/sounds"; exit 1
fi
echo "ok"
