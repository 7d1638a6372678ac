// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/CodedFont.h"
#include "support/DefaultTables.h"
#include "support/GameHarness.h"
#include "support/StandInAudio.h"
#include "support/TempWorkDir.h"

#include "core/SaveData.h"
#include "render/TextLabel.h"

#include <memory>
#include <string>
#include <vector>

// The running game on a front-end screen, with coded font sheets (to read glyphs off the screen), stand-in
// click and theme (to hear them), and its own working folder (the options screen saves on leaving).
class ScreenTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Switches straight to `scene`, runs its first frame, then forgets what was heard so far.
    void enter(int scene);
    // A key pressed in one frame and released in the next.
    static void tap(int scancode);
    static void tapAll(const std::vector<int>& scancodes);

    // The texts on screen, in draw order; the menu arrow's label is left out.
    static std::vector<std::string> shownTexts();
    static const TextLabel* findText(const std::string& text);

    std::unique_ptr<TempWorkDir> folder;
    std::unique_ptr<CodedFontSheets> fonts;
    std::unique_ptr<StandInAudio> audio;
};

