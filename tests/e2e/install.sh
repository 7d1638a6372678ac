#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as `cmake --install` lays it out, in a scratch prefix, started from / with an empty home: it
# shows the title screen with its own window icon; the window widened, whole-multiple scaling turned on
# (F10) and the music lowered on the options screen, it quits; started again it comes back in that window
# with black bars and the music still lowered. The player's files are in ~/.local/share/korvaxe and
# nothing was written into the prefix.
set -euo pipefail
name=install
source "$(dirname "$0")/lib/xgame.bash" import convert compare xprop
source "$(dirname "$0")/lib/winrun.bash"
source "$(dirname "$0")/lib/installed.bash"

prefix="$work/prefix"
cmake --install "$KORVAXE_BUILD_DIR" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
program="$prefix/games/korvaxe"
listing() { find "$prefix" -printf '%P %s %T@\n' | sort; }
before=$(listing)

# Points outside the whole-multiple picture in a 1000x700 window, and some inside it away from the blinking
# prompt: the first two are black only with whole-multiple scaling, the picture filling the window without.
points=("5 350" "500 5" "100 60" "900 60" "100 640" "900 640")
points_of() { local file=$1; for p in "${points[@]}"; do set -- $p; pixel "$file" "$1" "$2"; done; }
bars_of() { pixel "$1" 5 350; pixel "$1" 500 5; }
black_bars="0,0,0 0,0,0 "

start_game_from / "$program"
sleep 1
xdotool windowfocus --sync "$window"
wait_for_title
icon=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
[ "$icon" = "Icon (64 x 64)" ] || fail "the window has no 64x64 icon: '$icon'"
xdotool windowsize --sync "$window" 1000 700
sleep 0.5
press F10
sleep 0.5
import -window "$window" "$work/scaled.png"
[ "$(bars_of "$work/scaled.png")" = "$black_bars" ] || fail "F10 showed no black bars: $(bars_of "$work/scaled.png")"
press Return Down Down Return   # the main menu, OPTIONS
press Down Down Down            # MUSIC
import -window "$window" "$work/options-before.png"
press Left                      # 50 -> 40
import -window "$window" "$work/options-after.png"
press Escape Escape             # the main menu, saving the settings, then the title screen
quit_from_the_title

settings="$player_folder/settings.zelk"
[ -f "$settings" ] || fail "no settings.zelk in $player_folder: $(find "$HOME" | head -5)"
[ "$(stat -c %s "$settings")" -eq 20 ] || fail "settings.zelk is $(stat -c %s "$settings") bytes"
[ "$(od -An -j12 -N4 -tu4 "$settings" | tr -d ' ')" = 40 ] || fail "the music volume stored is $(od -An -j12 -N4 -tu4 "$settings")"
[ -f "$player_folder/display.txt" ] || fail "no display.txt in $player_folder"
[ "$(listing)" = "$before" ] || fail "the game wrote into the prefix: $(diff <(echo "$before") <(listing) | head -3)"

start_game_from / "$program"
sleep 1
xdotool windowfocus --sync "$window"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = 1000x700 ] || fail "the window came back at $geometry, not 1000x700"
want=$(points_of "$work/scaled.png")
for _ in $(seq 40); do
  import -window "$window" "$work/again.png"
  [ "$(points_of "$work/again.png")" = "$want" ] && break
  sleep 0.5
done
[ "$(points_of "$work/again.png")" = "$want" ] || fail "the title came back as $(points_of "$work/again.png"), not $want"
press Return Down Down Return Down Down Down
import -window "$window" "$work/options-again.png"
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
[ "$(differing "$work/options-before.png" "$work/options-after.png")" != 0 ] || fail "lowering the music changed nothing on screen"
[ "$(differing "$work/options-after.png" "$work/options-again.png")" = 0 ] ||
  fail "the options came back differing by $(differing "$work/options-after.png" "$work/options-again.png") pixels"
press Escape Escape
quit_from_the_title
[ "$(listing)" = "$before" ] || fail "the second run wrote into the prefix"
echo "install: the installed game kept whole-multiple scaling, the 1000x700 window and the music at 40 in $player_folder"
