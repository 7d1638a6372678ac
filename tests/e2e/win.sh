#!/usr/bin/env bash
# Winning Level 1 in the real game with the keyboard: a scripted player (invulnerable in the collider
# overlay's mode) runs right, jumps, fires, aims up now and then and throws grenades, through the helicopter,
# the houses and the ramp, until the machine on top falls and the victory screen comes up. Three confirms
# store "AAA" with the run's time and the medal in data.zelk; after a restart the classic board shows that
# row and the hard board none. Nothing is printed on the way.
set -euo pipefail
name=win
source "$(dirname "$0")/lib/xgame.bash" import convert compare

for board in leaderboard1 leaderboard2; do
  [ -e "$KORVAXE_SOURCE_DIR/assets/textures/$board.bmp" ] ||
    { echo "$name: skipped, $board.bmp has not been generated"; exit $skip; }
done

source "$(dirname "$0")/lib/winrun.bash"

# Fire five times a second, jump every second, aim up two seconds in four (the helicopters), a grenade every
# three seconds (the soldiers up on the houses).
keys_at() {
  local tick=$1
  ((tick == 0)) && key_down Right
  if ((tick % 2 == 0)); then key_down z; else key_up z; fi
  ((tick % 10 == 0)) && key_down x
  ((tick % 10 == 3)) && key_up x
  ((tick % 40 == 20)) && key_down Up
  ((tick % 40 == 0)) && key_up Up
  ((tick % 30 == 15)) && key_down c
  ((tick % 30 == 17)) && key_up c
  return 0
}

export KORVAXE_COLLIDERS=1
start_game
sleep 1
xdotool windowfocus --sync "$window"
press Return Return Return Return  # title, PLAY, LEVEL 1, CLASSIC MODE
play_until_the_fade
wait_for_victory
sleep 1.5                          # the fade from black is over
press z z z                        # the three letters, each "A"
sleep 1
expect_won_row 0 01000000
press Return                       # back to the main menu
press Down Down Down Down Return   # QUIT
wait_for_exit
[ "${status:-}" = 0 ] || fail "the game did not quit cleanly after the win (status '${status:-running}')"
[ ! -s "$work/game.out" ] || fail "the game printed: $(head -3 "$work/game.out")"

# A new start reads the file: the classic board shows the row, the hard board nothing but its title.
unset KORVAXE_COLLIDERS
start_game
sleep 1
xdotool windowfocus --sync "$window"
press Return Down Return Return    # title, LEADERBOARDS, LEVEL 1 - CLASSIC MODE
sleep 1
import -window "$window" "$work/classic.png"
press Return                       # back to the main menu
press Down Return Down Return      # LEADERBOARDS, LEVEL 1 - HARD MODE
sleep 1
import -window "$window" "$work/hard.png"
expect_first_row_only_on "$work/classic.png" "$work/hard.png"
echo "$name: Level 1 won with the keyboard in $seconds s; AAA and the medal on disk and on the board after a restart"
