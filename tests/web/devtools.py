# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client for Chromium's DevTools protocol: starts Debian's chromium headless on a fresh profile,
serves a build folder on 127.0.0.1, and drives one page (load, evaluate, keys, screenshots)."""

import asyncio
import base64
import contextlib
import functools
import http.server
import itertools
import json
import os
import shutil
import subprocess
import tempfile
import threading
import urllib.request

import websockets


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(folder):
    """Serves folder on 127.0.0.1 at a free port; yields the base address."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}"
    finally:
        server.shutdown()
        server.server_close()


def chromium_path():
    found = os.environ.get("KORVAXE_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not found:
        raise RuntimeError("no chromium on PATH (or in KORVAXE_CHROMIUM)")
    return found


@contextlib.contextmanager
def chromium(profile=None, width=912, height=660, extra_flags=()):
    """Starts headless chromium on the given (or a new, empty) profile folder; yields the DevTools address."""
    with contextlib.ExitStack() as stack:
        if profile is None:
            # Chromium's helper processes may still be writing there as it ends.
            profile = stack.enter_context(
                tempfile.TemporaryDirectory(prefix="korvaxe-chromium-", ignore_cleanup_errors=True))
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                 f"--user-data-dir={profile}", f"--window-size={width},{height}", *extra_flags, "about:blank"]
        # Chromium's sandbox cannot start as root; nobody else needs it off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.insert(0, "--no-sandbox")
        process = subprocess.Popen([chromium_path(), *flags], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   text=True)
        try:
            for line in process.stderr:
                if line.startswith("DevTools listening on "):
                    break
            else:
                raise RuntimeError("chromium ended before it offered DevTools")
            port = int(line.strip().rsplit(":", 1)[1].split("/")[0])
            threading.Thread(target=process.stderr.read, daemon=True).start()
            yield f"127.0.0.1:{port}"
        finally:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


class Page:
    """One tab, spoken to over its own DevTools socket."""

    def __init__(self, socket):
        self.socket = socket
        self.ids = itertools.count(1)
        self.replies = {}
        self.events = []
        self.reader = asyncio.get_running_loop().create_task(self._read())

    @classmethod
    async def open(cls, devtools):
        with urllib.request.urlopen(f"http://{devtools}/json/list") as reply:
            target = next(t for t in json.load(reply) if t["type"] == "page")
        socket = await websockets.connect(target["webSocketDebuggerUrl"], max_size=None)
        page = cls(socket)
        await page.send("Page.enable")
        await page.send("Runtime.enable")
        return page

    async def _read(self):
        try:
            async for message in self.socket:
                data = json.loads(message)
                if "id" in data:
                    self.replies.pop(data["id"]).set_result(data)
                else:
                    self.events.append(data)
        except websockets.ConnectionClosed:
            pass  # the browser was closed

    async def send(self, method, **params):
        number = next(self.ids)
        reply = asyncio.get_running_loop().create_future()
        self.replies[number] = reply
        await self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        data = await asyncio.wait_for(reply, 120)
        if "error" in data:
            raise RuntimeError(f"{method}: {data['error']}")
        return data["result"]

    async def evaluate(self, expression):
        """The value of a JavaScript expression (awaited if it is a promise)."""
        result = await self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    async def wait_for(self, expression, timeout=120, interval=0.1):
        """Waits until the expression is true; returns how long that took, in seconds."""
        loop = asyncio.get_running_loop()
        started = loop.time()
        while not await self.evaluate(expression):
            if loop.time() - started > timeout:
                raise TimeoutError(f"still false after {timeout} s: {expression}")
            await asyncio.sleep(interval)
        return loop.time() - started

    async def load(self, address):
        self.events.clear()
        await self.send("Page.navigate", url=address)
        await self.wait_for("document.readyState === 'complete'")

    async def key(self, code, key, key_code, down=True):
        """Presses (or releases) one key as the keyboard would, with its DOM code, key and key code."""
        await self.send("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", code=code, key=key,
                        windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)

    async def tap(self, code, key, key_code, hold=0.1):
        await self.key(code, key, key_code)
        await asyncio.sleep(hold)
        await self.key(code, key, key_code, down=False)

    async def screenshot(self):
        """The page as PNG bytes."""
        result = await self.send("Page.captureScreenshot", format="png")
        return base64.b64decode(result["data"])

    def console(self):
        """What the page printed so far, one line for each console call."""
        return [" ".join(str(a.get("value", a.get("description", ""))) for a in e["params"]["args"])
                for e in self.events if e["method"] == "Runtime.consoleAPICalled"]

    async def plug_in_pad(self):
        """From the next load on, the page sees one pad already plugged in, laid out as the browser's standard
        gamepad; pad_button and pad_axis then move its controls."""
        await self.send("Page.addScriptToEvaluateOnNewDocument", source=STANDARD_PAD)

    async def pad_button(self, index, down):
        await self.evaluate(f"korvaxeTestPad.button({index}, {'true' if down else 'false'})")

    async def pad_axis(self, index, value):
        await self.evaluate(f"korvaxeTestPad.axis({index}, {value})")

    async def close(self):
        await self.socket.close()
        self.reader.cancel()


# The keys the tests press: DOM code, key, Windows key code.
KEYS = {
    "Enter": ("Enter", "Enter", 13),
    "Escape": ("Escape", "Escape", 27),
    "Up": ("ArrowUp", "ArrowUp", 38),
    "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37),
    "Right": ("ArrowRight", "ArrowRight", 39),
}


# A pad as navigator.getGamepads() reports it, installed before the page's own scripts so that SDL finds it
# plugged in when its joystick code starts. SDL reads a pad's controls again only when its timestamp changes.
STANDARD_PAD = """(() => {
  const released = () => ({ pressed: false, touched: false, value: 0 });
  const pad = { id: 'Test Pad', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
                axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, released) };
  window.korvaxeTestPad = {
    button(index, down) {
      pad.buttons[index] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp = performance.now();
    },
    axis(index, value) {
      pad.axes[index] = value;
      pad.timestamp = performance.now();
    },
  };
  navigator.getGamepads = () => [pad, null, null, null];
})();"""

# The standard gamepad's controls the tests use: button and axis numbers.
PAD_START, PAD_RIGHT, PAD_STICK_X = 9, 15, 0
