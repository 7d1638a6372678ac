// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Application.h"
#include "core/FrameTimer.h"
#include "core/Platform.h"

#include <SDL_timer.h>
#include <emscripten.h>
#include <sys/stat.h>

namespace {

// The page's processes start with a umask of 0777, which would save the player's files readable by nobody,
// the next visit included: the page takes a desktop session's usual one.
[[maybe_unused]] const mode_t sessionMask = ::umask(022);

bool (*frameFunction)() = nullptr;
void (*endFunction)() = nullptr;
double nextFrameAt = 0;  // milliseconds of the page's clock

// The browser waits between animation frames itself: the limiter only works out deltaTime.
const FrameClock animationFrameClock{SDL_GetTicks64, [](uint32_t) {}};

void animationFrame() {
    if (quitRequested) {
        emscripten_cancel_main_loop();
        endFunction();
        return;
    }
    if (!frameDueAt(emscripten_get_now(), nextFrameAt)) return;
    const uint64_t frameStart = animationFrameClock.ticks();
    frameFunction();
    limitFrame(frameStart, animationFrameClock);
}

}  // namespace

unsigned threadsAvailable() { return 0; }

void runFrameLoop(bool (*frame)(), void (*end)()) {
    frameFunction = frame;
    endFunction = end;
    emscripten_set_main_loop(animationFrame, 0, 1);
}

void playerFilesWritten() {
    EM_ASM(FS.syncfs(false, function(error) {
        if (error) console.error('Korvaxe: player files not kept: ' + error);
    }););
}
