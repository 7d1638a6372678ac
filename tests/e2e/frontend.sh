#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every front-end screen in the real game, in and out again, in the default, a wide and a tall window: the
# credits, the level and difficulty choice, a leaderboard, the options; then QUIT on the main menu ends the
# game with status 0. A screen that removes a text twice or leaves a picture behind prints a diagnostic
# line, so standard output must stay empty all the way.
set -euo pipefail
name=frontend
source "$(dirname "$0")/lib/xgame.bash"

start_game
sleep 1
xdotool windowfocus --sync "$window"

alive() { kill -0 "$game" 2>/dev/null || fail "the game exited on $1"; }

press Return                      # title: to the main menu
press Down Down Down Return       # CREDITS
alive "the credits"
press Escape                      # back to the main menu
xdotool windowsize --sync "$window" 1400 500
press Return Return               # PLAY, then LEVEL 1: the difficulty choice
alive "the difficulty choice in a wide window"
press Escape Escape               # the level choice, the main menu
press Down Return Return          # LEADERBOARDS, then the first table
alive "a leaderboard in a wide window"
press Escape                      # the main menu
xdotool windowsize --sync "$window" 420 860
press Down Down Return            # OPTIONS (the highlight starts on PLAY again)
alive "the options in a tall window"
press Escape                      # the main menu, saving the settings
press Down Down Down Down Return  # QUIT
wait_for_exit
[ -n "$status" ] || fail "the game was still running 5 s after QUIT"
[ "$status" -eq 0 ] || fail "the game exited with status $status after QUIT"
[ ! -s "$work/game.out" ] || fail "the screens printed: $(head -3 "$work/game.out")"
[ -e "$work/assets/data/settings.zelk" ] || fail "leaving the options did not save the settings"
[ ! -e "$work/assets/data/data.zelk" ] || fail "the front end wrote data.zelk"
echo "frontend: every screen opened and closed in three window shapes without a diagnostic line; QUIT ended the game"
