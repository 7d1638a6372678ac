# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests that win a level with the keyboard, after xgame.bash: the victory screen
# is told by its corners, the start of the end fade by a point of the HUD, and a level is played tick by
# tick by the script's own `keys_at TICK` until that fade starts.

# A pixel as "r,g,b" in 0..255, whatever the file's format.
pixel() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)],%[fx:round(255*p{$2,$3}.g)],%[fx:round(255*p{$2,$3}.b)] " info:; }
# Corners of a screen picture that no text covers, in picture pixels; picture pixel (x, y) is centred on
# window pixel (3x + 1, 3y - 8) in the first window size.
corners=("12 20" "290 20" "12 215" "290 215")
expected_corners() { local file=$1; for p in "${corners[@]}"; do set -- $p; pixel "$file" "$1" "$2"; done; }

showing() {
  local seen want=$1 shot="$work/shot.png"
  import -window "$window" "$shot" 2>/dev/null || return 1
  seen=$(for p in "${corners[@]}"; do set -- $p; pixel "$shot" $((3 * $1 + 1)) $((3 * $2 - 8)); done)
  [ "$seen" = "$want" ]
}

key_down() { xdotool keydown --window "$window" "$1" 2>/dev/null || true; }
key_up() { xdotool keyup --window "$window" "$1" 2>/dev/null || true; }

# A point of the HUD's panel frame, in window pixels: it stays as it is through the level, until the end
# fades the view out.
hud_point="100 16"
hud_pixel() {
  import -window "$window" "$work/hud.png" 2>/dev/null || return 1
  set -- $hud_point
  pixel "$work/hud.png" "$1" "$2"
}

# Ticks of a tenth of a second, each handed to keys_at. Every half second the HUD is looked at: once the
# fade starts, every key is let go, before the victory screen could take them for letters.
play_until_the_fade() {
  local tick hud=
  for tick in $(seq 0 3000); do
    kill -0 "$game" 2>/dev/null || fail "the game exited during the run"
    keys_at "$tick"
    if ((tick == 30)); then
      hud=$(hud_pixel)
    elif ((tick > 30 && tick % 5 == 0)) && [ "$(hud_pixel)" != "$hud" ]; then
      for key in Right Left Up z x c; do key_up "$key"; done
      return
    fi
    sleep 0.1
  done
  fail "the level did not end within 300 s of play"
}

# Waits up to 20 s for the screen whose corners are those of the picture $1 (a texture's name); $2 is the
# failure's message.
wait_for_screen() {
  local want
  want=$(expected_corners "$KORVAXE_SOURCE_DIR/assets/textures/$1.bmp")
  for _ in $(seq 40); do
    showing "$want" && return
    sleep 0.5
  done
  fail "$2"
}

wait_for_victory() { wait_for_screen leaderboard1 "no victory screen within 20 s of the fade"; }

# The first row's band of two board screenshots, below both boards' titles: fails unless the first has ink
# there that the second, empty board has not.
expect_first_row_only_on() {
  local differing
  differing=$(compare -metric AE -crop 912x40+0+150 "$1" "$2" null: 2>&1 || true)
  [ "${differing%% *}" -gt 200 ] 2>/dev/null || fail "the board's first row differs from the empty board by $differing pixels"
}

# data.zelk after the win: 324 bytes, "AAA" and a zero byte at the head of table $1 with a plausible time
# (left in $seconds), and the medal bytes as the hex string $2.
expect_won_row() {
  local row=$((80 * $1)) medals=$2 data="$work/assets/data/data.zelk"
  [ -e "$data" ] || fail "the win wrote no data.zelk"
  [ "$(stat -c %s "$data")" -eq 324 ] || fail "data.zelk is $(stat -c %s "$data") bytes"
  [ "$(od -An -j$row -N4 -tx1 "$data" | tr -d ' ')" = 41414100 ] ||
    fail "table $1 starts with $(od -An -j$row -N8 -tx1 "$data")"
  [ "$(tail -c 4 "$data" | od -An -tx1 | tr -d ' ')" = "$medals" ] ||
    fail "the medals are $(tail -c 4 "$data" | od -An -tx1)"
  seconds=$(od -An -j$((row + 4)) -N4 -tf4 "$data" | tr -d ' ')
  awk -v s="$seconds" 'BEGIN { exit !(s > 10 && s < 600) }' || fail "the stored time is $seconds s"
}

# The whole win, in collider mode: from the title through the menu keys given, played until the victory
# screen, "AAA" entered, row $1 and medals $2 checked on disk (see expect_won_row), then back to the main
# menu and QUIT; the game must end cleanly having printed nothing.
win_from_the_title() {
  local table=$1 medals=$2
  shift 2
  export KORVAXE_COLLIDERS=1
  start_game
  sleep 1
  xdotool windowfocus --sync "$window"
  press "$@"
  play_until_the_fade
  wait_for_victory
  sleep 1.5                          # the fade from black is over
  press z z z                        # the three letters, each "A"
  sleep 1
  expect_won_row "$table" "$medals"
  press Return                       # back to the main menu
  press Down Down Down Down Return   # QUIT
  wait_for_exit
  [ "${status:-}" = 0 ] || fail "the game did not quit cleanly after the win (status '${status:-running}')"
  [ ! -s "$work/game.out" ] || fail "the game printed: $(head -3 "$work/game.out")"
  unset KORVAXE_COLLIDERS
}

# A new start reads the file: the board the first menu keys open shows the row, the one the second keys
# open (after Return back to the main menu) shows nothing but its title. Each key list is one word.
expect_row_after_a_restart() {
  local shown=$1 empty=$2
  start_game
  sleep 1
  xdotool windowfocus --sync "$window"
  press $shown
  sleep 1
  import -window "$window" "$work/shown.png"
  press Return                       # back to the main menu
  press $empty
  sleep 1
  import -window "$window" "$work/empty.png"
  expect_first_row_only_on "$work/shown.png" "$work/empty.png"
}
