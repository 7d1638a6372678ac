#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the real game finds its data and keeps the player's files, as one table. A working directory with
# assets/ plays from it; one without takes the data installed beside the executable (a staging prefix, then
# the same prefix moved) or KORVAXE_DATA_DIR's, and keeps the player's files in $XDG_DATA_HOME/korvaxe
# (~/.local/share/korvaxe when that is unset or relative). In each case --help names the two folders, and
# leaving the options screen saves settings.zelk there and nowhere else; the installed data, read-only, is
# never written. With no data anywhere the game refuses in one line, exit 1, before any video starts.
set -euo pipefail
name=folders
source "$(dirname "$0")/lib/xgame.bash"
trap 'chmod -R u+w "$work" 2>/dev/null; cleanup' EXIT  # the read-only prefix too

tree=$work/tree nowhere=$work/nowhere
mkdir -p "$tree/assets/data" "$nowhere" "$work/empty"
for kind in textures music sounds; do ln -s "$KORVAXE_SOURCE_DIR/assets/$kind" "$tree/assets/$kind"; done
# The installed layout: the program in games/, the data in share/games/korvaxe, made read-only.
prefix=$work/prefix moved=$work/moved
mkdir -p "$prefix/games" "$prefix/share/games/korvaxe"
cp "$KORVAXE_BUILD_DIR/korvaxe" "$prefix/games/korvaxe"
for kind in textures music sounds; do ln -s "$KORVAXE_SOURCE_DIR/assets/$kind" "$prefix/share/games/korvaxe/$kind"; done
chmod -R a-w "$prefix"
installed() { (cd "$1" && find . -mindepth 1 -printf '%p %y %s %T@\n' | sort); }
as_installed=$(installed "$prefix")
built=$(realpath "$KORVAXE_BUILD_DIR")/korvaxe

# Every path under $work now, but the X server's and the game's own output.
listing() {
  (cd "$work" && find . -path ./game.out -prune -o -path ./game.err -prune -o -path ./xvfb.log -prune -o \
    -path ./display -prune -o -print | sort)
}

# The new paths that are not the player's folder, inside it or on the way to it.
outside_player_folder() {
  local entry path
  while read -r entry; do
    path=$work/${entry#./}
    [[ "$player" == "$path" || "$player" == "$path"/* || "$path" == "$player"/* ]] || echo "$path"
  done
}

# The environment of each case: only these three variables differ, and HOME is always a scratch one.
use_environment() {
  unset HOME XDG_DATA_HOME KORVAXE_DATA_DIR
  local assignment
  for assignment in "$@"; do export "${assignment?}"; done
}

# what | working directory | program | environment | data folder | player's folder
cases=(
  "a working directory with assets/|$tree|$built|HOME=$work/home|$tree/assets|$tree/assets/data"
  "no assets/: the installed data|$nowhere|$prefix/games/korvaxe|HOME=$work/home|$prefix/share/games/korvaxe|$work/home/.local/share/korvaxe"
  "the prefix moved, XDG_DATA_HOME set|$nowhere|$moved/games/korvaxe|HOME=$work/home XDG_DATA_HOME=$work/xdg|$moved/share/games/korvaxe|$work/xdg/korvaxe"
  "KORVAXE_DATA_DIR, a relative XDG_DATA_HOME|$nowhere|$built|HOME=$work/other KORVAXE_DATA_DIR=$tree/assets XDG_DATA_HOME=xdg|$tree/assets|$work/other/.local/share/korvaxe"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what dir program environment data player <<<"$row"
  [ "$program" != "$moved/games/korvaxe" ] || [ -e "$moved" ] || { chmod u+w "$work"; mv "$prefix" "$moved"; }
  # shellcheck disable=SC2086  # the assignments are words without spaces
  use_environment $environment
  help=$(cd "$dir" && "$program" --help)
  grep -qxF "game data:      $data" <<<"$help" || fail "$what: --help says: $(tail -2 <<<"$help")"
  grep -qxF "player's files: $player" <<<"$help" || fail "$what: --help says: $(tail -2 <<<"$help")"

  before=$(listing)
  start_game_from "$dir" "$program"
  sleep 1
  xdotool windowfocus --sync "$window"
  press Return Down Down Return  # title, main menu, OPTIONS
  press Escape                   # leaving the options saves the settings
  press Escape Escape            # main menu, then the title screen quits
  wait_for_exit
  [ "${status:-}" = 0 ] || fail "$what: the game did not quit with status 0 (${status:-still running})"
  ! grep -q 'ERROR LOADING' "$work/game.out" || fail "$what: the data was not all found: $(head -1 "$work/game.out")"

  [ "$(stat -c %s "$player/settings.zelk" 2>/dev/null)" = 20 ] || fail "$what: no 20-byte settings.zelk in $player"
  after=$(listing)
  added=$(comm -13 <(echo "$before") <(echo "$after") | outside_player_folder)
  [ -z "$added" ] || fail "$what: the game wrote outside $player: $added"
  [ -z "$(comm -23 <(echo "$before") <(echo "$after"))" ] || fail "$what: the game removed files"
  rm -f "$player/settings.zelk"
  echo "folders: $what: data from $data, settings saved in $player"
done
[ "$(installed "$moved")" = "$as_installed" ] || fail "the installed prefix was written"

# No data anywhere: one line naming the places looked in, exit 1, and no video (no display is named, so a
# started video would say so instead).
refusals=(
  "nothing found|$built||no game data in $nowhere/assets nor in $(realpath -m "$built/../../share/games/korvaxe")"
  "KORVAXE_DATA_DIR without data|$moved/games/korvaxe|KORVAXE_DATA_DIR=$work/empty|no game data in $nowhere/assets nor in $work/empty (KORVAXE_DATA_DIR)"
)
for row in "${refusals[@]}"; do
  IFS='|' read -r what program environment line <<<"$row"
  # shellcheck disable=SC2086
  use_environment HOME="$work/home" $environment
  refused=0
  said=$(cd "$nowhere" && env -u DISPLAY -u SDL_VIDEODRIVER "$program" 2>&1 >/dev/null) || refused=$?
  [ "$refused" = 1 ] || fail "$what: exit status $refused"
  [ "$said" = "korvaxe: $line" ] || fail "$what: said '$said'"
  echo "folders: $what: refused with '$said'"
done
[ -z "$(ls -A "$nowhere")" ] || fail "the game wrote into a working directory without assets/: $(ls -A "$nowhere")"
echo "folders: every case found its data and kept the player's files where it should"
