// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the desktop and the browser do differently; the rest of the game is the same code on both. The
// browser's page does the rest of its part itself before the game starts: it fills the file system with the
// generated assets, restores the player's files and starts the audio on the first key or click.

// How many threads the game may start besides its own: none in the browser.
unsigned threadsAvailable();
// Runs frame() with the frame limiter until quitRequested, then end(). On the desktop a loop that sleeps out
// each frame's budget, or waits for input after a still frame (frame() returns true), and then returns; in the
// browser one frame for each animation frame the limiter lets through, and the call never returns.
void runFrameLoop(bool (*frame)(), void (*end)());
// After a player file is written: the browser copies the page's player files to its lasting storage.
void playerFilesWritten();
