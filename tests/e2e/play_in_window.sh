#!/usr/bin/env bash
# Plays the start of a human-against-human game in the real window, as a person would: under Xvfb
# with a window manager, New from the menu by keyboard, double-clicks on squares, a look at the
# screen, Alt+F4. Checks the discs by the colours at the square centres and that closing wrote the
# profile. Usage: play_in_window.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail

program=$1
keep_shot=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
mkdir -p "$XDG_CONFIG_HOME/vantrel"

# Both colours human, black starts; the rest as the defaults.
"$(dirname "$0")/write_profile.sh" "$XDG_CONFIG_HOME" 2 2 1 1 9 1 0

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" > "$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n 1 "$work/display")
openbox > "$work/openbox.log" 2>&1 &
sleep 0.5

"$program" > "$work/program.log" 2>&1 &
program_pid=$!

wid=""
for _ in $(seq 100); do
  wid=$(xdotool search --onlyvisible --name '^Vantrel V' 2>/dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "FAIL: the window did not appear"; cat "$work/program.log"; exit 1; }
xdotool windowactivate --sync "$wid" > /dev/null 2>&1 || true
sleep 0.5

shot() { import -window root "$work/shot.png"; }

# The board is the dark green area; its grid lines lie one pixel outside it on the left and top.
board_geometry() {
  shot
  local g
  g=$(convert "$work/shot.png" -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
      -trim -format '%w %h %X %Y' info:)
  read -r gw gh gx gy <<< "$g"
  gx=${gx#+}; gy=${gy#+}
  size=$(( (gw + 2) / 8 ))
  left=$(( gx - 1 ))
  top=$(( gy - 1 ))
}

# Centre of the square of board row r (1 at the bottom) and column c (1 at the left), on screen.
centre() {
  cx=$(( left + ($2 - 1) * size + size / 2 ))
  cy=$(( top + (8 - $1) * size + size / 2 ))
}

colour_at() {
  convert "$work/shot.png" -crop "1x1+$1+$2" -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}

rgb_of() { case $1 in black) echo 0,0,0 ;; white) echo 255,255,255 ;; empty) echo 0,128,0 ;; esac; }

# Double-clicks a square (row*10+column); with a colour, waits up to 10 s for its disc to show.
play() {
  centre $(( $1 / 10 )) $(( $1 % 10 ))
  xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 60 1
  if [ -z "${2:-}" ]; then sleep 0.4; return; fi
  for _ in $(seq 50); do
    shot
    [ "$(colour_at "$cx" "$cy")" = "$(rgb_of "$2")" ] && return 0
    sleep 0.2
  done
  return 1
}

# Game → New by keyboard; a slow machine may open the menu late, so the first move tells.
new_game_and_play() {
  for _ in 1 2 3; do
    xdotool key --clearmodifiers alt+g; sleep 0.6; xdotool key n; sleep 0.5
    play "$1" "$2" && return 0
  done
  return 1
}

failures=0
expect() {  # square, "black" | "white" | "empty"
  local want got
  centre $(( $1 / 10 )) $(( $1 % 10 ))
  got=$(colour_at "$cx" "$cy")
  want=$(rgb_of "$2")
  if [ "$got" != "$want" ]; then
    echo "FAIL: square $1 should be $2 ($want), the screen shows $got"
    failures=$((failures + 1))
  fi
}

board_geometry
[ "$size" -ge 10 ] || { echo "FAIL: no board on the screen (square size $size)"; exit 1; }
echo "board: squares of $size px, lower left at ($left, $((top + 8 * size))) on the screen"

# Before New the initial position is shown and double-clicks are ignored.
play 35
shot
expect 35 empty; expect 44 black; expect 55 black; expect 45 white; expect 54 white

new_game_and_play 35 black || { echo "FAIL: New did not start a game"; exit 1; }
play 34 white || true   # white
play 11         # black: not a legal move, ignored
play 33 black || true   # black: flips 44 and 34
shot
[ -n "$keep_shot" ] && cp "$work/shot.png" "$keep_shot"
expect 33 black; expect 34 black; expect 35 black; expect 44 black; expect 45 black; expect 55 black
expect 54 white; expect 11 empty

xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$program_pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2> /dev/null; then
  echo "FAIL: the program did not end after Alt+F4"; failures=$((failures + 1))
else
  wait "$program_pid" || { echo "FAIL: the program exited with $?"; failures=$((failures + 1)); }
fi
grep -q 'SETTINGS' "$XDG_CONFIG_HOME/vantrel/profile" 2> /dev/null \
  || { echo "FAIL: closing did not write the profile"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
  echo "program output:"; cat "$work/program.log"
  echo "0 passed, $failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
