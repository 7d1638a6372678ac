#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of this build: CPack makes it (its library dependencies found by dpkg-shlibdeps),
# lintian finds no error in it, and unpacked into a scratch root with dpkg-deb the game there starts from /
# with an empty home, shows the title screen and quits cleanly on Escape.
set -euo pipefail
name=package
source "$(dirname "$0")/lib/xgame.bash" import convert cpack dpkg-deb dpkg-shlibdeps lintian
source "$(dirname "$0")/lib/winrun.bash"
source "$(dirname "$0")/lib/installed.bash"

cpack --config "$KORVAXE_BUILD_DIR/CPackConfig.cmake" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/cpack/korvaxe_*.deb)
version=$("$KORVAXE_BUILD_DIR/korvaxe" --version | awk '{print $2}')
[ "$(basename "$deb")" = "korvaxe_${version}_$(dpkg --print-architecture).deb" ] || fail "the package is named $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6; do
  [[ $depends == *"$library "* ]] || fail "the package does not depend on $library: '$depends'"
done

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(grep '^E:' "$work/lintian.log" | head -5)"

dpkg-deb -x "$deb" "$work/root"
for file in usr/games/korvaxe usr/share/games/korvaxe/textures/titleScreen.bmp usr/share/man/man6/korvaxe.6.gz \
  usr/share/doc/korvaxe/copyright usr/share/icons/hicolor/16x16/apps/korvaxe.png; do
  [ -e "$work/root/$file" ] || fail "the package has no /$file"
done
program="$work/root/usr/games/korvaxe"
start_game_from / "$program"
sleep 1
xdotool windowfocus --sync "$window"
wait_for_title
quit_from_the_title
echo "package: $(basename "$deb") depends on '$depends', passes lintian and its game shows the title screen"
