# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser build played in headless Chromium: the page makes its art and sound byte for byte as the
desktop build does, shows the title as the desktop game does, reaches Level 1 with the HUD up and the player
moving, keeps a changed volume across a reload and a browser restart, and plays with a pad as with the keys.

usage: browser_test.py BUILD_WEB_DIR ASSET_DIR   (ASSET_DIR: the desktop build's generated assets/)"""

import asyncio
import hashlib
import os
import struct
import sys
import tempfile

import devtools
import pictures

WIDTH, HEIGHT, SCALE = 912, 660, 3  # the game's own window: the view at three times its size
KEYS = devtools.KEYS
passes, failures = [], []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    (passes if condition else failures).append(what)


async def open_game(devtools_address, base):
    page = await devtools.Page.open(devtools_address)
    await page.send("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                    mobile=False)
    await page.load(base + "/korvaxe.html")
    await page.wait_for("Module.korvaxePage.generationMs !== undefined")
    return page


async def screen(page, name=None):
    """The page as a picture; with KORVAXE_WEB_SHOTS set, also saved there as NAME.png to be looked at."""
    png = await page.screenshot()
    if name and os.environ.get("KORVAXE_WEB_SHOTS"):
        with open(os.path.join(os.environ["KORVAXE_WEB_SHOTS"], name + ".png"), "wb") as file:
            file.write(png)
    return pictures.read_png(png)


async def wait_for_title(page, title_art):
    """Waits until the page shows the title picture (its prompt blinks, the rest stands still)."""
    for _ in range(60):
        shown = await screen(page)
        if pictures.matching_share(shown, title_art, SCALE, art_top=3) > 0.9:
            return shown
        await asyncio.sleep(0.5)
    return shown


async def press(page, *names, pause=0.4):
    for name in names:
        await page.tap(*KEYS[name])
        await asyncio.sleep(pause)


async def click(page):
    for kind in ("mousePressed", "mouseReleased"):
        await page.send("Input.dispatchMouseEvent", type=kind, x=WIDTH // 2, y=HEIGHT // 2, button="left",
                        clickCount=1)


def desktop_hashes(asset_dir):
    hashes = {}
    for kind in ("textures", "music", "sounds"):
        for name in sorted(os.listdir(os.path.join(asset_dir, kind))):
            with open(os.path.join(asset_dir, kind, name), "rb") as file:
                hashes[f"{kind}/{name}"] = hashlib.sha256(file.read()).hexdigest()
    return hashes


PAGE_HASHES = """(async () => {
  const hashes = {};
  for (const kind of ['textures', 'music', 'sounds']) {
    for (const name of FS.readdir('/assets/' + kind)) {
      if (name === '.' || name === '..') continue;
      const digest = await crypto.subtle.digest('SHA-256', FS.readFile('/assets/' + kind + '/' + name));
      hashes[kind + '/' + name] = Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
    }
  }
  return hashes;
})()"""

MUSIC_SETTING = """(() => {
  const path = '/assets/data/settings.zelk';
  return FS.analyzePath(path).exists ? Array.from(FS.readFile(path)) : null;
})()"""


def music_volume(settings_bytes):
    return None if settings_bytes is None else struct.unpack_from("<i", bytes(settings_bytes), 12)[0]


async def open_options(page, title_art):
    await wait_for_title(page, title_art)
    await press(page, "Enter", "Down", "Down", "Enter", "Down", "Down", "Down")


async def first_visit(devtools_address, base, asset_dir, title_art, ammo_art):
    page = await open_game(devtools_address, base)
    shown = "!document.getElementById('start').classList.contains('hidden')"
    check(await page.evaluate(shown),
          "the page asks for a key or a click to start the sound")
    await click(page)
    await asyncio.sleep(0.3)
    check(not await page.evaluate(shown),
          "the first click takes the request away")
    check(await page.evaluate("Module.SDL2.audioContext.state") == "running", "the click started the audio")

    await wait_for_title(page, title_art)
    title = await screen(page, "title")
    share = pictures.matching_share(title, title_art, SCALE, art_top=3)
    check(share > 0.9, f"the title shows the title picture's pixels at three times their size ({share:.3f})")

    page_hashes = await page.evaluate(PAGE_HASHES)
    wanted = desktop_hashes(asset_dir)
    differing = sorted(name for name in wanted.keys() | page_hashes.keys() if wanted.get(name) != page_hashes.get(name))
    check(not differing, f"the page's {len(page_hashes)} generated files are the desktop build's {len(wanted)} "
          f"byte for byte (differing: {differing[:5]})")

    # Title, main menu's PLAY, level select's LEVEL 1, difficulty: into the level.
    await press(page, "Enter", "Enter", "Enter", "Enter", pause=0.8)
    await asyncio.sleep(1.5)
    standing = await screen(page, "level1")
    share = pictures.matching_share(standing, ammo_art, SCALE, left=12, top=12)
    check(share > 0.8, f"Level 1 shows the HUD's weapon panel in its corner ({share:.3f})")
    await page.key(*KEYS["Right"])
    await asyncio.sleep(0.7)
    await page.key(*KEYS["Right"], down=False)
    ran = await screen(page, "level1-ran")
    # The quay's weathered bricks never repeat: only the real scroll lines them all up again.
    shift = pictures.horizontal_shift(standing, ran, 520, 600, most=250)
    check(shift > 20, f"holding Right runs the player on and the quay scrolls left ({shift} pixels)")
    check(pictures.matching_share(ran, ammo_art, SCALE, left=12, top=12) > 0.8, "the HUD stays in its corner")

    await page.load(base + "/korvaxe.html")
    await page.wait_for("Module.korvaxePage.generationMs !== undefined")
    before = music_volume(await page.evaluate(MUSIC_SETTING))
    await open_options(page, title_art)
    await press(page, "Left")
    changed = await screen(page, "options")
    await press(page, "Down", "Down", "Enter", pause=0.6)
    await asyncio.sleep(1)
    after = music_volume(await page.evaluate(MUSIC_SETTING))
    check(before in (None, 50) and after == 40, f"Left on MUSIC lowers it from 50 to 40 and saves it ({before} -> {after})")
    await page.load(base + "/korvaxe.html")
    await page.wait_for("Module.korvaxePage.generationMs !== undefined")
    check(music_volume(await page.evaluate(MUSIC_SETTING)) == 40, "after a reload the settings file holds 40")
    await open_options(page, title_art)
    reopened = await screen(page)
    share = pictures.matching_share(reopened, changed, 1)
    check(share > 0.999, f"after a reload the options screen shows the changed volume ({share:.4f})")
    await page.send("Browser.close")


async def after_restart(devtools_address, base):
    page = await open_game(devtools_address, base)
    check(music_volume(await page.evaluate(MUSIC_SETTING)) == 40,
          "after the browser was closed and started again the settings file holds 40")
    errors = [line for line in page.console() if "ERROR" in line or "error" in line.lower()]
    check(not errors, f"the page reported no error ({errors[:3]})")
    await page.close()


async def push_stick(page, down):
    # SDL takes the first position it reads from a stick as where it rests; a real stick passes through its
    # travel on the way out, so this one does too, starting inside the dead zone.
    if down:
        await page.pad_axis(devtools.PAD_STICK_X, 0.1)
        await asyncio.sleep(0.1)
    await page.pad_axis(devtools.PAD_STICK_X, 1 if down else 0)


async def gamepad_visit(devtools_address, base, title_art, ammo_art):
    page = await devtools.Page.open(devtools_address)
    await page.plug_in_pad()
    await page.send("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                    mobile=False)
    # Each hold in a level of its own: the soldiers ahead soon reach a player who stays.
    holds = (("the left stick pushed right", "stick", push_stick),
             ("the d-pad's Right held", "dpad", lambda page, down: page.pad_button(devtools.PAD_RIGHT, down)))
    for what, name, hold in holds:
        await page.load(base + "/korvaxe.html")
        await page.wait_for("Module.korvaxePage.generationMs !== undefined")
        await click(page)  # the sound's request would cover the HUD's corner
        await wait_for_title(page, title_art)
        # Start confirms on the title, PLAY, LEVEL 1 and the difficulty, as Enter does.
        for _ in range(4):
            await page.pad_button(devtools.PAD_START, True)
            await asyncio.sleep(0.1)
            await page.pad_button(devtools.PAD_START, False)
            await asyncio.sleep(0.8)
        await asyncio.sleep(1.5)
        standing = await screen(page, "pad-level1")
        share = pictures.matching_share(standing, ammo_art, SCALE, left=12, top=12)
        check(share > 0.8, f"the pad's Start leads from the title through the menus into Level 1 ({share:.3f})")
        await hold(page, True)
        await asyncio.sleep(0.7)
        await hold(page, False)
        ran = await screen(page, "pad-" + name)
        shift = pictures.horizontal_shift(standing, ran, 520, 600, most=250)
        check(shift > 20, f"{what} runs the player on and the quay scrolls left ({shift} pixels)")
    await page.close()


async def main(build_dir, asset_dir):
    title_art = pictures.read_bmp(os.path.join(asset_dir, "textures", "titleScreen.bmp"))
    ammo_art = pictures.read_bmp(os.path.join(asset_dir, "textures", "ammo.bmp"))
    with tempfile.TemporaryDirectory(prefix="korvaxe-profile-", ignore_cleanup_errors=True) as profile, \
            devtools.served(build_dir) as base:
        with devtools.chromium(profile, WIDTH, HEIGHT) as address:
            await first_visit(address, base, asset_dir, title_art, ammo_art)
        with devtools.chromium(profile, WIDTH, HEIGHT) as address:
            await after_restart(address, base)
        with devtools.chromium(None, WIDTH, HEIGHT) as address:
            await gamepad_visit(address, base, title_art, ammo_art)


if __name__ == "__main__":
    if not os.path.exists(os.path.join(sys.argv[1], "korvaxe.html")):
        print(f"browser: no {sys.argv[1]}/korvaxe.html: scripts/web builds it")
        sys.exit(77)
    asyncio.run(main(sys.argv[1], sys.argv[2]))
    print(f"browser: {len(passes)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)
