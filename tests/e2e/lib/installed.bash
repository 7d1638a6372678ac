# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests of the installed game, after xgame.bash and winrun.bash: the game is started from /
# with a new, empty home, as a player would start it from the menu, and its title screen is told by the
# corners of the title picture.
export HOME="$work/home"
mkdir -p "$HOME"
unset XDG_DATA_HOME KORVAXE_DATA_DIR
player_folder="$HOME/.local/share/korvaxe"

wait_for_title() { wait_for_screen titleScreen "no title screen within 20 s"; }

# Escape on the title screen ends the game: status 0 and nothing printed. The X server may still show the
# closed window for a moment, and a game started again must not be taken for it.
quit_from_the_title() {
  press Escape
  wait_for_exit
  [ "${status:-}" = 0 ] || fail "the game did not end cleanly on Escape (status '${status:-running}')"
  [ ! -s "$work/game.out" ] || fail "the game printed: $(head -3 "$work/game.out")"
  for _ in $(seq 50); do
    xdotool search --name '^Korvaxe$' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window stayed 5 s after the game ended"
}
