# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build measured in headless Chromium (a benchmark, not a test): the download, the time from
loading the page to the title, how long the page takes to make its art and sound, and 20 seconds of Level 1
running right and firing: frames a second and the frame's work time, median and 99th percentile.

usage: /usr/bin/python3 bench/web/browser_bench.py [BUILD_WEB_DIR] [--unlimited]   (default build-web/)"""

import asyncio
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import devtools  # noqa: E402

PAGE_FILES = ("korvaxe.html", "korvaxe.js", "korvaxe.wasm", "korvaxe-assetgen.js", "korvaxe-assetgen.wasm",
              "assetgen-worker.js")
KEYS = devtools.KEYS
SHOOT = ("KeyZ", "z", 90)  # the default shoot key
SECONDS = 20


def download_sizes(build_dir):
    plain = compressed = 0
    for name in PAGE_FILES:
        with open(os.path.join(build_dir, name), "rb") as file:
            data = file.read()
        plain += len(data)
        compressed += len(gzip.compress(data, 9))
    return plain, compressed


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(share * len(ordered)))]


async def measure(build_dir, extra_flags):
    with devtools.served(build_dir) as base, devtools.chromium(extra_flags=extra_flags) as address:
        page = await devtools.Page.open(address)
        await page.send("Emulation.setDeviceMetricsOverride", width=912, height=660, deviceScaleFactor=1,
                        mobile=False)
        await page.load(base + "/korvaxe.html")
        await page.wait_for("Module.korvaxePage.firstFrameAt !== undefined")
        title_ms = await page.evaluate("Module.korvaxePage.firstFrameAt")
        generation_ms = await page.evaluate("Module.korvaxePage.generationMs")
        await asyncio.sleep(1)
        for _ in range(4):  # title, PLAY, LEVEL 1, difficulty
            await page.tap(*KEYS["Enter"])
            await asyncio.sleep(0.8)
        await asyncio.sleep(1)
        await page.evaluate("Module.korvaxePage.frameLog = []")
        await page.key(*KEYS["Right"])
        loop = asyncio.get_running_loop()
        end = loop.time() + SECONDS
        while loop.time() < end:
            await page.tap(*SHOOT, hold=0.05)
            await asyncio.sleep(0.1)
        await page.key(*KEYS["Right"], down=False)
        log = await page.evaluate("Module.korvaxePage.frameLog")
        await page.close()
    # Passes the limiter let through do a whole frame's work; the others only look at the clock.
    # (The page times passes to a tenth of a millisecond.)
    frames = [duration for _, duration in log if duration >= 0.2]
    span_s = (log[-1][0] - log[0][0]) / 1000
    return title_ms, generation_ms, len(log) / span_s, len(frames) / span_s, frames


def main():
    build_dir = next((a for a in sys.argv[1:] if not a.startswith("--")), "build-web")
    plain, compressed = download_sizes(build_dir)
    # --unlimited: animation frames as fast as the browser can, as on a screen far faster than 60 Hz.
    flags = ["--disable-frame-rate-limit", "--disable-gpu-vsync"] if "--unlimited" in sys.argv else []
    title_ms, generation_ms, passes, fps, frames = asyncio.run(measure(build_dir, flags))
    print(f"download:            {plain / 1e6:.2f} MB ({compressed / 1e6:.2f} MB gzip-compressed)")
    print(f"page load to title:  {title_ms:.0f} ms (of which making the art and sound: {generation_ms:.0f} ms)")
    print(f"Level 1, {SECONDS} s running and firing: {fps:.1f} frames/s ({passes:.1f} animation frames/s); "
          f"frame work p50 {statistics.median(frames):.2f} ms, p99 {percentile(frames, 0.99):.2f} ms")


if __name__ == "__main__":
    main()
