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

# A pixel as "r,g,b" in 0..255, whatever the file's format.
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)] " info:; }
# Corners of a screen picture that no text covers, in picture pixels; picture pixel (x, y) is centred on
# window pixel (3x + 1, 3y - 6) in the first window size.
corners=("12 20" "290 20" "12 215" "290 215")
expected_corners() { local file=$1; for p in "${corners[@]}"; do set -- $p; pixel "$file" "$1" "$2"; done; }
victory_corners=$(expected_corners "$KORVAXE_SOURCE_DIR/assets/textures/leaderboard1.bmp")

showing() {
  local seen want=$1 shot="$work/shot.png"
  import -window "$window" "$shot" 2>/dev/null || return 1
  seen=$(for p in "${corners[@]}"; do set -- $p; pixel "$shot" $((3 * $1 + 1)) $((3 * $2 - 6)); done)
  [ "$seen" = "$want" ]
}

key_down() { xdotool keydown --window "$window" "$1" 2>/dev/null || true; }
key_up() { xdotool keyup --window "$window" "$1" 2>/dev/null || true; }

# A point of the HUD's panel frame, in window pixels: it stays as it is through the level, until the
# machine's fall fades the view out.
hud_point="100 16"
hud_pixel() {
  import -window "$window" "$work/hud.png" 2>/dev/null || return 1
  set -- $hud_point
  pixel "$work/hud.png" "$1" "$2"
}

# Ticks of a tenth of a second: fire five times a second, jump every second, aim up two seconds in four
# (the helicopters), a grenade every three seconds (the soldiers up on the houses). Every half second the
# HUD is looked at: once the fade starts, every key is let go, before the victory screen could take them
# for letters.
play_until_the_fade() {
  local tick hud=
  key_down Right
  for tick in $(seq 0 3000); do
    kill -0 "$game" 2>/dev/null || fail "the game exited during the run"
    if ((tick % 2 == 0)); then key_down z; else key_up z; fi
    ((tick % 10 == 0)) && key_down x
    ((tick % 10 == 3)) && key_up x
    ((tick % 40 == 20)) && key_down Up
    ((tick % 40 == 0)) && key_up Up
    ((tick % 30 == 15)) && key_down c
    ((tick % 30 == 17)) && key_up c
    if ((tick == 30)); then
      hud=$(hud_pixel)
    elif ((tick > 30 && tick % 5 == 0)) && [ "$(hud_pixel)" != "$hud" ]; then
      for key in Right Up z x c; do key_up "$key"; done
      return
    fi
    sleep 0.1
  done
  fail "the level did not end within 300 s of play"
}

wait_for_victory() {
  for _ in $(seq 40); do
    showing "$victory_corners" && return
    sleep 0.5
  done
  fail "no victory screen within 20 s of the fade"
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
data="$work/assets/data/data.zelk"
[ -e "$data" ] || fail "the win wrote no data.zelk"
[ "$(stat -c %s "$data")" -eq 324 ] || fail "data.zelk is $(stat -c %s "$data") bytes"
[ "$(head -c 4 "$data" | od -An -tx1 | tr -d ' ')" = 41414100 ] ||
  fail "table 0 starts with $(head -c 8 "$data" | od -An -tx1)"
[ "$(tail -c 4 "$data" | od -An -tx1 | tr -d ' ')" = 01000000 ] ||
  fail "the medals are $(tail -c 4 "$data" | od -An -tx1)"
seconds=$(od -An -j4 -N4 -tf4 "$data" | tr -d ' ')
awk -v s="$seconds" 'BEGIN { exit !(s > 10 && s < 600) }' || fail "the stored time is $seconds s"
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
# The first row's band, below both boards' titles: only the classic board has ink there.
band=912x40+0+150
differing=$(compare -metric AE -crop "$band" "$work/classic.png" "$work/hard.png" null: 2>&1 || true)
[ "${differing%% *}" -gt 200 ] 2>/dev/null || fail "the classic board's first row differs from the empty hard board by $differing pixels"
echo "$name: Level 1 won with the keyboard in $seconds s; AAA and the medal on disk and on the board after a restart"
