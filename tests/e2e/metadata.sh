#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` lays out for the desktop, checked by the desktop's own validators: the menu entry
# (desktop-file-validate), the AppStream metainfo (appstreamcli, offline), every icon a PNG of the size its
# folder names, the manual page rendered without a warning; and the data folder holds the generator's
# three folders and nothing of the player's.
set -euo pipefail
name=metadata
: "${KORVAXE_BUILD_DIR:?}"
for tool in desktop-file-validate appstreamcli identify man; do
  command -v "$tool" >/dev/null || { echo "$name: skipped, $tool is not installed (scripts/setup installs it)"; exit 77; }
done
work=$(mktemp -d /tmp/korvaxe-metadata-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "$name: FAIL: $*"; exit 1; }

prefix="$work/prefix"
cmake --install "$KORVAXE_BUILD_DIR" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
desktop=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(head -3 "$work/desktop.log")"
grep -qx 'Categories=Game;ActionGame;' "$desktop" || fail "the menu entry's categories are $(grep Categories "$desktop")"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || fail "appstreamcli: $(head -5 "$work/appstream.log")"
grep -q '<release version="'"$("$prefix/games/korvaxe" --version | awk '{print $2}')"'"' "$metainfo" ||
  fail "the metainfo has no release entry for this version"

sizes=
for icon in "$prefix"/share/icons/hicolor/*/apps/korvaxe.png; do
  folder=$(basename "$(dirname "$(dirname "$icon")")")
  seen=$(identify -regard-warnings -format '%m %wx%h' "$icon" 2>&1) || fail "$icon does not read: $seen"
  [ "$seen" = "PNG $folder" ] || fail "$icon is '$seen' in folder $folder"
  sizes+=" $folder"
done
for size in 16x16 256x256; do [[ $sizes == *" $size"* ]] || fail "no icon of $size; there are:$sizes"; done

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/korvaxe.6.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page warns: $warnings"

data="$prefix/share/games/korvaxe"
[ "$(ls "$data" | tr '\n' ' ')" = "music sounds textures " ] || fail "the data folder holds $(ls "$data")"
[ -e "$data/textures/icon.bmp" ] || fail "no window icon beside the textures"
echo "metadata: the menu entry, the metainfo, the icons ($sizes ) and the manual page pass their checks"
