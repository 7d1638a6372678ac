#!/usr/bin/env bash
# The options screen in the real game, driven by keys in a private X server: title, main menu, options;
# rebind shoot to W, lower the music by one step, leave with Escape; then settings.zelk must hold exactly
# the new bindings and volumes. The game runs in a scratch folder with its own assets/data, never the
# player's.
set -euo pipefail
: "${KORVAXE_SOURCE_DIR:?}" "${KORVAXE_BUILD_DIR:?}"
skip=77  # ctest reports this status as a skipped test

for tool in Xvfb xdotool xdpyinfo od; do
  command -v "$tool" >/dev/null || { echo "options: skipped, $tool is not installed (scripts/setup installs it)"; exit $skip; }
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
  echo "options: FAIL: $*"
  for f in game.out game.err; do [ -s "$work/$f" ] && { echo "--- $f (last lines)"; tail -5 "$work/$f"; }; done
  exit 1
}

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
sleep 1
xdotool windowfocus --sync "$window"

# Each key is held for several frames and released before the next: a press shorter than a frame is lost.
press() {
  for key in "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game exited before the key $key"
    xdotool keydown --window "$window" "$key"
    sleep 0.15
    xdotool keyup --window "$window" "$key" 2>/dev/null || true  # the game may be gone before the release
    sleep 0.15
  done
}

settings="$work/assets/data/settings.zelk"
press Return            # title: to the main menu
press Down Down Return  # main menu: OPTIONS
[ ! -e "$settings" ] || fail "settings.zelk was written before the options screen was left"
press Return w          # SHOOT KEY: confirm, then the new key
press Down Down Down    # MUSIC
press Left              # 50 -> 40
press Escape            # leave: saves
for _ in $(seq 20); do [ -e "$settings" ] && break; sleep 0.1; done
[ -e "$settings" ] || fail "leaving the options screen did not write settings.zelk"

# Five little-endian 32-bit values: shoot W (scancode 26), jump X (27), secondary C (6), music 40, effects 50.
expected="1a 00 00 00 1b 00 00 00 06 00 00 00 28 00 00 00 32 00 00 00"
actual=$(od -An -v -tx1 "$settings" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//')
[ "$actual" = "$expected" ] || fail "settings.zelk holds '$actual', expected '$expected'"

press Escape Escape     # main menu, then the title screen quits
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then fail "the game was still running after Escape on the title screen"; fi
status=0
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the game exited with status $status"
[ ! -e "$work/assets/data/data.zelk" ] || fail "the options screen wrote data.zelk"
echo "options: shoot rebound to W and music lowered to 40 were saved as $actual"
