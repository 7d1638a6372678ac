#!/usr/bin/env bash
# The real game in a private X server: a window titled "Korvaxe" opens, and closing it from the title
# screen (Escape) ends the program with status 0. The game runs in a scratch folder with its own empty
# assets/data, never the player's. (xdotool windowclose destroys the window behind SDL's back instead of
# asking it to close, and no window manager runs here to turn a close button into a request.)
set -euo pipefail
: "${KORVAXE_SOURCE_DIR:?}" "${KORVAXE_BUILD_DIR:?}"
skip=77  # ctest reports this status as a skipped test

for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "window: skipped, $tool is not installed (scripts/setup installs it)"; exit $skip; }
done

work=$(mktemp -d /tmp/korvaxe-e2e-XXXXXX)
xvfb= game=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "window: FAIL: $*"
  for f in game.out game.err; do [ -s "$work/$f" ] && { echo "--- $f (last lines)"; tail -5 "$work/$f"; }; done
  exit 1
}

# Let the X server choose a free display itself: no race with other servers started in parallel.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(tail -2 "$work/xvfb.log")"
export DISPLAY=":$(head -1 "$work/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

mkdir -p "$work/assets/data"
for kind in textures music sounds; do ln -s "$KORVAXE_SOURCE_DIR/assets/$kind" "$work/assets/$kind"; done
(cd "$work" && exec env -u SDL_VIDEODRIVER "$KORVAXE_BUILD_DIR/korvaxe" >"$work/game.out" 2>"$work/game.err") &
game=$!

window=
for _ in $(seq 150); do
  window=$(xdotool search --name '^Korvaxe$' 2>/dev/null | head -1) || true
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game exited before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Korvaxe within 15 s"
[ "$(xdotool getwindowname "$window")" = Korvaxe ] || fail "the window is titled '$(xdotool getwindowname "$window")'"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 912x660 ] || fail "the window is $geometry, not 912x660"
sleep 1  # a few frames of the title screen

xdotool windowfocus --sync "$window"
# Held for a few frames: a press and release within one frame is lost, as for a player. The game may be
# gone before the release.
xdotool keydown --window "$window" Escape
sleep 0.2
xdotool keyup --window "$window" Escape 2>/dev/null || true
status=
for _ in $(seq 50); do
  if ! kill -0 "$game" 2>/dev/null; then
    status=0
    wait "$game" || status=$?
    game=
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "the game was still running 5 s after Escape on the title screen"
[ "$status" -eq 0 ] || fail "the game exited with status $status after Escape on the title screen"
[ -z "$(ls -A "$work/assets/data")" ] || fail "the game wrote to assets/data without being asked: $(ls "$work/assets/data")"
echo "window: the Korvaxe window opened and Escape on the title screen ended the game with status 0"
