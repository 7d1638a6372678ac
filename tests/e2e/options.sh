#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options screen in the real game, driven by keys in a private X server: title, main menu, options;
# rebind shoot to W, lower the music by one step, leave with Escape; then settings.zelk must hold exactly
# the new bindings and volumes.
set -euo pipefail
name=options
source "$(dirname "$0")/lib/xgame.bash" od

start_game
sleep 1
xdotool windowfocus --sync "$window"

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
wait_for_exit
[ -n "$status" ] || fail "the game was still running 5 s after Escape on the title screen"
[ "$status" -eq 0 ] || fail "the game exited with status $status"
[ ! -e "$work/assets/data/data.zelk" ] || fail "the options screen wrote data.zelk"
echo "options: shoot rebound to W and music lowered to 40 were saved as $actual"
