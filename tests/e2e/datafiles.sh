#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The asset generator, which every build runs over assets/, must leave the player's data files alone: it
# regenerates a whole tree here beside a settings and a leaderboard file and checks both are byte-identical.
set -euo pipefail
: "${KORVAXE_BUILD_DIR:?}"
root=$(mktemp -d /tmp/korvaxe-datafiles-XXXXXX)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/data"
head -c 20 /dev/urandom >"$root/data/settings.zelk"
head -c 324 /dev/urandom >"$root/data/data.zelk"
(cd "$root/data" && sha256sum settings.zelk data.zelk) >"$root/before"

"$KORVAXE_BUILD_DIR/korvaxe-assetgen" "$root" >/dev/null
[ -e "$root/.generated" ] || { echo "datafiles: FAIL: the generator did not finish"; exit 1; }
(cd "$root/data" && sha256sum -c --quiet "$root/before") || { echo "datafiles: FAIL: a data file changed"; exit 1; }
[ "$(ls -A "$root/data" | sort | tr '\n' ' ')" = "data.zelk settings.zelk " ] ||
  { echo "datafiles: FAIL: assets/data now holds: $(ls -A "$root/data")"; exit 1; }
echo "datafiles: a full asset generation left both data files untouched"
