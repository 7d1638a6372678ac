#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmarks never touch the player's files: the scripted win of Level 1, which saves its time and its
# medal, runs in a tree whose assets/data/ holds a player's settings and a record it would push down, and the
# folder must be there afterwards byte for byte, nothing added.
set -euo pipefail
: "${KORVAXE_SOURCE_DIR:?}" "${KORVAXE_BUILD_DIR:?}"
bench="$KORVAXE_BUILD_DIR/bench/korvaxe_bench"
[ -x "$bench" ] || { echo "benchdata: skipped, the benchmarks are not built"; exit 77; }
root=$(mktemp -d /tmp/korvaxe-benchdata-XXXXXX)
trap 'rm -rf "$root"' EXIT

mkdir -p "$root/assets/data"
for kind in textures music sounds; do ln -s "$KORVAXE_SOURCE_DIR/assets/$kind" "$root/assets/$kind"; done
# Level 1's table: "BOB" in 250 s, then placeholders (3599.99 s); the other tables' rows and the medals empty.
{
  printf 'BOB\0\x00\x00\x7a\x43'
  for _ in $(seq 9); do printf 'NUL\0\xd7\xff\x60\x45'; done
  head -c 244 /dev/zero
} >"$root/assets/data/data.zelk"
printf '\x1d\0\0\0\x1b\0\0\0\x06\0\0\0\x1e\0\0\0\x46\0\0\0' >"$root/assets/data/settings.zelk"
(cd "$root/assets/data" && sha256sum settings.zelk data.zelk) >"$root/before"

(cd "$root" && "$bench" --benchmark_filter='level1ScriptedRun/width:912' >"$root/bench.out" 2>&1) ||
  { echo "benchdata: FAIL: the benchmark failed"; tail -5 "$root/bench.out"; exit 1; }
grep -q 'won=1' "$root/bench.out" || { echo "benchdata: FAIL: the scripted run did not win"; tail -5 "$root/bench.out"; exit 1; }
(cd "$root/assets/data" && sha256sum -c --quiet "$root/before") ||
  { echo "benchdata: FAIL: the benchmark changed the player's files"; exit 1; }
[ "$(ls -A "$root/assets/data" | tr '\n' ' ')" = "data.zelk settings.zelk " ] ||
  { echo "benchdata: FAIL: assets/data now holds: $(ls -A "$root/assets/data")"; exit 1; }
echo "benchdata: the scripted win left the player's files untouched"
