#!/usr/bin/env bash
# Takes a move back and plays it again in the real window, then asks for a hint, as a person
# would: under Xvfb with a window manager, double-clicks, Ctrl+Z, Ctrl+Shift+Z and H. Checks the
# discs by the colours at the square centres, and that the hinted square, marked by its ring, is
# the one the engine tool chooses for that position.
# Usage: undo_and_hint_in_window.sh PROGRAM ENGINE_TOOL
set -euo pipefail

program=$1
engine=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

export XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM
# Both colours human, black starts, depth 6 chosen as a depth, no pondering.
depth=6
"$(dirname "$0")/write_profile.sh" "$XDG_CONFIG_HOME" 2 2 1 0 $depth 0 0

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
  wid=$(xdotool search --onlyvisible --name '^Vantrel V' 2> /dev/null | head -n 1 || true)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || { echo "FAIL: the window did not appear"; cat "$work/program.log"; exit 1; }
xdotool windowactivate --sync "$wid" > /dev/null 2>&1 || true
sleep 0.5

shot() { import -window root "$work/shot.png"; }

# The board is the dark green area; its grid lines lie one pixel outside it on the left and top.
# The window manager may still be placing the window: the geometry counts once two looks agree.
board_geometry() {
  local g last=""
  for _ in $(seq 50); do
    shot
    g=$(convert "$work/shot.png" -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' -trim \
        -format '%w %h %X %Y' info:)
    [ "$g" = "$last" ] && break
    last=$g
    sleep 0.3
  done
  read -r gw _ gx gy <<< "$g"
  gx=${gx#+}; gy=${gy#+}
  size=$(( (gw + 2) / 8 )); left=$(( gx - 1 )); top=$(( gy - 1 ))
}
board_geometry
[ "$size" -ge 10 ] || { echo "FAIL: no board on the screen (square size $size)"; exit 1; }

# Square s = 10 * row + column, row 1 at the bottom.
centre() { cx=$(( left + ($1 % 10 - 1) * size + size / 2 )); cy=$(( top + (8 - $1 / 10) * size + size / 2 )); }
colour_at() {
  centre "$1"
  convert "$work/shot.png" -crop "1x1+$cx+$cy" -format '%[hex:p{0,0}]' info: | cut -c1-6
}
# Waits up to 10 s for the square to show the colour (000000, FFFFFF or 008000).
wait_for() {
  for _ in $(seq 50); do
    shot
    [ "$(colour_at "$1")" = "$2" ] && return 0
    sleep 0.2
  done
  return 1
}
play() {
  centre "$1"
  xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 60 1
  wait_for "$1" "$2"
}

failures=0
fail() { echo "FAIL: $1"; failures=$((failures + 1)); }

# Game → New by its key, then black e6, white d6, black c6 (squares 35, 34, 33).
started=no
for _ in 1 2 3; do
  xdotool key --clearmodifiers ctrl+n; sleep 0.5
  if play 35 000000; then started=yes; break; fi
done
[ "$started" = yes ] || { echo "FAIL: New did not start a game"; exit 1; }
play 34 FFFFFF || fail "white's d6 was not played"
play 33 000000 || fail "black's c6 was not played"

xdotool key --clearmodifiers ctrl+z
wait_for 33 008000 || fail "Ctrl+Z did not take c6 back"
[ "$(colour_at 34)" = FFFFFF ] || fail "after Ctrl+Z d6 is not white"
xdotool key --clearmodifiers ctrl+shift+z
wait_for 33 000000 || fail "Ctrl+Shift+Z did not play c6 again"
[ "$(colour_at 34)" = 000000 ] || fail "after Ctrl+Shift+Z d6 is not black again"

# White to move: the hint's ring, in its own colour, on one empty square.
want=$("$engine" search --depth $depth --moves "35 34 33" | sed -n 's/^move: //p')
xdotool key h
hinted=""
for _ in $(seq 50); do
  sleep 0.2
  shot
  convert "$work/shot.png" -fill black -opaque white -fill white -fuzz 10% -opaque 'rgb(255,0,255)' -fuzz 0 \
          -fill black +opaque white "$work/ring.png"
  for s in $(seq 11 88); do
    [ $(( s % 10 )) -ge 1 ] && [ $(( s % 10 )) -le 8 ] || continue
    x=$(( left + (s % 10 - 1) * size )); y=$(( top + (8 - s / 10) * size ))
    mean=$(convert "$work/ring.png" -crop "${size}x${size}+$x+$y" -format '%[fx:mean]' info:)
    if awk "BEGIN { exit !($mean > 0.05) }"; then hinted="$hinted $s"; fi
  done
  [ -n "$hinted" ] && break
done
hinted=${hinted# }
echo "hinted square: ${hinted:-none}; the engine tool chooses $want"
[ "$hinted" = "$want" ] || fail "the hint marks '${hinted:-nothing}', not the engine tool's $want"

xdotool key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$program_pid" 2> /dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2> /dev/null && fail "the program did not end after Alt+F4"

if [ "$failures" -ne 0 ]; then
  echo "program output:"; cat "$work/program.log"
  echo "0 passed, $failures failed"
  exit 1
fi
echo "1 passed, 0 failed"
