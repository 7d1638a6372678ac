# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests: the real game in a private X server, run in a scratch folder whose
# assets/ links to the generated textures, music and sounds and holds its own empty data/, never the
# player's. Set `name` before sourcing; needs KORVAXE_SOURCE_DIR and KORVAXE_BUILD_DIR.
: "${KORVAXE_SOURCE_DIR:?}" "${KORVAXE_BUILD_DIR:?}" "${name:?}"
skip=77  # ctest reports this status as a skipped test

for tool in Xvfb xdotool xdpyinfo "$@"; do
  command -v "$tool" >/dev/null || { echo "$name: skipped, $tool is not installed (scripts/setup installs it)"; exit $skip; }
done

work=$(mktemp -d /tmp/korvaxe-e2e-XXXXXX)
xvfb= game= window=
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$name: FAIL: $*"
  for f in game.out game.err; do [ -s "$work/$f" ] && { echo "--- $f (last lines)"; tail -5 "$work/$f"; }; done
  exit 1
}

# Starts the X server (once: a game started again after the first one ended uses the same server) and the
# game with the arguments given, and waits for the game's window (in $window).
start_game() {
  mkdir -p "$work/assets/data"
  for kind in textures music sounds; do ln -sfn "$KORVAXE_SOURCE_DIR/assets/$kind" "$work/assets/$kind"; done
  start_game_from "$work" "$KORVAXE_BUILD_DIR/korvaxe" "$@"
}

# The same for the program BINARY started from the folder DIR, in the environment as it stands:
# start_game_from DIR BINARY [ARGUMENTS...]
start_game_from() {
  local dir=$1 binary=$2
  shift 2
  if [ -z "$xvfb" ]; then
    # Let the X server choose a free display itself: no race with other servers started in parallel. Without
    # -noreset it starts itself over whenever its last client leaves (xdpyinfo below, a game that quit), and
    # a game connecting just then finds no display.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(tail -2 "$work/xvfb.log")"
    export DISPLAY=":$(head -1 "$work/display")"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb took display $DISPLAY but accepts no client: $(tail -2 "$work/xvfb.log")"
  fi

  # The checked build loads KORVAXE_GAME_PRELOAD into the game alone (see scripts/sanitize).
  (cd "$dir" && exec env -u SDL_VIDEODRIVER ${KORVAXE_GAME_PRELOAD:+LD_PRELOAD="$KORVAXE_GAME_PRELOAD"} \
    "$binary" "$@" >"$work/game.out" 2>"$work/game.err") &
  game=$!

  for _ in $(seq 300); do
    window=$(xdotool search --name '^Korvaxe$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    kill -0 "$game" 2>/dev/null || { wait "$game"; fail "the game exited before its window appeared (status $?)"; }
    sleep 0.1
  done
  [ -n "$window" ] ||
    fail "no window titled Korvaxe within 30 s on $DISPLAY; window names there: $(xwininfo -root -tree 2>&1 | grep -o '"[^"]*"' | sort -u | tr '\n' ' ')"
}

# Each key is held for several frames and released before the next: a press and release that reach the
# game within one frame are lost, as for a player, so the hold must outlast a frame even on a loaded
# machine. The game may be gone before the release.
press() {
  for key in "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game exited before the key $key"
    xdotool keydown --window "$window" "$key"
    sleep 0.35
    # A game that quit on the key took its window along: the key is released all the same, or the server
    # would keep it held for the next game started.
    xdotool keyup --window "$window" "$key" 2>/dev/null || xdotool keyup "$key" 2>/dev/null || true
    sleep 0.25
  done
}

# Waits up to 5 s for the game to end by itself and puts its exit status in $status (empty if it did not).
wait_for_exit() {
  status=
  for _ in $(seq 50); do
    if ! kill -0 "$game" 2>/dev/null; then
      status=0
      wait "$game" || status=$?
      game=
      return
    fi
    sleep 0.1
  done
}
