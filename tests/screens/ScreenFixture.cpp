// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFixture.h"

#include "core/SceneMachine.h"
#include "render/GlyphTable.h"
#include "render/UIScene.h"

void ScreenTest::SetUp() {
    startHeadlessGame();
    folder = std::make_unique<TempWorkDir>();
    fonts = std::make_unique<CodedFontSheets>();
    audio = std::make_unique<StandInAudio>();
    resetGameState(TITLE_SCREEN);
    audio->silence();
}

void ScreenTest::TearDown() {
    resetGameState(TITLE_SCREEN);
    audio.reset();
    fonts.reset();
    folder.reset();
}

void ScreenTest::enter(int scene) {
    switchScene(scene);
    stepFrame();
    audio->silence();
}

void ScreenTest::tap(int scancode) {
    pushKey(scancode, true);
    stepFrame();
    pushKey(scancode, false);
    stepFrame();
}

void ScreenTest::tapAll(const std::vector<int>& scancodes) {
    for (int scancode : scancodes) tap(scancode);
}

std::vector<std::string> ScreenTest::shownTexts() {
    std::vector<std::string> shown;
    for (const auto& [id, label] : uiScene->texts)
        if (label->text != std::string(1, glyphs::menuArrow)) shown.push_back(label->text);
    return shown;
}

const TextLabel* ScreenTest::findText(const std::string& text) {
    for (const auto& [id, label] : uiScene->texts)
        if (label->text == text) return label;
    return nullptr;
}
