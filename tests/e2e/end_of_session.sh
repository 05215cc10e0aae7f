#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The ways a session ends, with the real program under Xvfb and openbox: a signal (SIGTERM,
# SIGINT, SIGHUP), the window manager's close while a dialog (ours or the desktop's file dialog)
# is open, the display going away.
# Each must end the program the way closing its window does, keeping what was chosen.
# Usage: end_of_session.sh PROGRAM SEND_CLOSE
set -uo pipefail

program=$1
send_close=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
write_profile="$(dirname "$0")/write_profile.sh"

failures=0
# A failure shows the output of its own case's program (a sanitizer's report, say), not the last one's.
fail() {
  echo "FAIL: $case_name: $*"
  echo "its program's output:"
  tail -n 40 "$work/program.log"
  failures=$((failures + 1))
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n 1 "$work/display")
  : > "$work/display"
  openbox > /dev/null 2>&1 &
  openbox_pid=$!
  sleep 0.5
}

stop_display() {
  kill "$openbox_pid" "$xvfb_pid" 2> /dev/null
  wait "$openbox_pid" "$xvfb_pid" 2> /dev/null
}

window_named() {
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "$1" 2> /dev/null | head -n 1)
    [ -n "$w" ] && break
    sleep 0.1
  done
  echo "$w"
}

# Starts the program on a fresh profile holding the seven values given.
start() {
  export XDG_CONFIG_HOME=$work/config-$case_name
  "$write_profile" "$XDG_CONFIG_HOME" "$@"
  # A background job of a script starts with SIGINT ignored, which the program keeps.
  env --default-signal=INT "$program" > "$work/program.log" 2>&1 &
  pid=$!
  frame=$(window_named '^Vantrel V')
  [ -n "$frame" ] || { fail "the window did not appear"; return 1; }
  xdotool windowactivate --sync "$frame" > /dev/null 2>&1
  sleep 0.3
}

# Waits up to 10 s for the program to end and checks its exit status.
expect_end() {
  for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2> /dev/null; then
    fail "still running"
    kill -KILL "$pid"
  fi
  wait "$pid"
  local status=$?
  [ "$status" -eq "$1" ] || fail "exit status $status, not $1"
}

# Removes the stored profile, so that a record found afterwards was written by the program's end.
forget_profile() { rm -f "$XDG_CONFIG_HOME/vantrel/profile"; }

# The stored record's first field, black's player kind (1 computer, 2 human).
expect_black_player() {
  grep -q "^Vantrel SETTINGS x0$1" "$XDG_CONFIG_HOME/vantrel/profile" 2> /dev/null \
    || fail "black's player should be stored as $1: $(cat "$XDG_CONFIG_HOME/vantrel/profile" 2> /dev/null)"
}

# Settings: black from computer to human (the first group's arrow key), then OK or Escape.
settings_change() {
  xdotool key --clearmodifiers alt+g; sleep 0.4; xdotool key t
  [ -n "$(window_named '^Settings')" ] || { fail "no settings dialog"; return 1; }
  xdotool key Down; sleep 0.2
  [ -n "${1:-}" ] && xdotool key "$1"
  sleep 0.3
}

# Computer against computer at depth 1, no discs turning over: the result dialog is up within
# seconds.
start_to_result() {
  VIEW_TEXT=$'animation=0\n' start 1 1 1 0 1 0 0 || return 1
  xdotool key --clearmodifiers alt+g; sleep 0.4; xdotool key n
  [ -n "$(window_named ' (has won!|a draw!)$')" ] || { fail "no result dialog"; return 1; }
}

start_display

for signal in TERM INT HUP; do
  case_name="SIG$signal after a confirmed change"
  start 1 2 2 1 9 1 0 && settings_change Return && {
    forget_profile
    kill -"$signal" "$pid"
    expect_end 0
    expect_black_player 2
  }
done

case_name="SIGTERM with the settings dialog open"
start 1 2 2 1 9 1 0 && settings_change && {
  forget_profile
  kill -TERM "$pid"
  expect_end 0
  expect_black_player 1  # what the open dialog showed was never confirmed
}

case_name="close with the result dialog open"
start_to_result && {
  forget_profile
  "$send_close" "$frame"
  expect_end 0
  expect_black_player 1
}

case_name="close with the settings dialog open"
start 1 2 2 1 9 1 0 && settings_change && {
  forget_profile
  "$send_close" "$frame"
  expect_end 0
  expect_black_player 1
}

# The desktop's file dialog runs a loop of its own; the close ends it as Cancel would.
for how in SIGTERM close; do
  case_name="$how with the open game dialog open"
  start 1 2 2 1 9 1 0 && {
    xdotool key --clearmodifiers ctrl+o
    [ -n "$(window_named '^Open game')" ] || fail "no open game dialog"
    forget_profile
    if [ "$how" = SIGTERM ]; then kill -TERM "$pid"; else "$send_close" "$frame"; fi
    expect_end 0
    expect_black_player 1
  }
done

case_name="SIGHUP with the result dialog open"
start_to_result && {
  forget_profile
  kill -HUP "$pid"
  expect_end 0
  expect_black_player 1
}

# Last: the display goes away under the program. Qt ends it with status 1; the choice is kept.
case_name="the display going away"
start 1 2 2 1 9 1 0 && settings_change Return && {
  forget_profile
  kill "$xvfb_pid"
  expect_end 1
  expect_black_player 2
}
stop_display

[ "$failures" -eq 0 ] || exit 1
echo "all ways of ending passed"
