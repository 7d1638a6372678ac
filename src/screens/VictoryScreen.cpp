// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/VictoryScreen.h"

#include "core/Assets.h"
#include "core/Input.h"
#include "core/SceneMachine.h"
#include "levels/LevelRun.h"
#include "render/UIScene.h"
#include "screens/EndOfRun.h"
#include "screens/FrontEnd.h"

#include <string>

namespace {

// Collects three initials for a finished run and files them with its time. On load the last
// requested scene picks the table and the time; after that update passes at most one key action a
// frame to the letter being edited or to the confirm step. The third confirm stores the entry and
// asks for the leaderboard. The edit index and the kept text ids tie these steps together, so a
// text that is replaced must have its new id stored.
constexpr int nameLength = 3;
constexpr float letterY = -22;
constexpr float markerAboveY = -12;
constexpr float markerBelowY = -32;
const Vec2 centre(0.5f, 0.5f);

// The three letters stand side by side, the middle one on the view's centre line.
float letterX(int k) { return 8.0f * (k - 1); }

int addCentredText(const std::string& text, Vec2 position, bool firstRowSet, bool primaryFont) {
    return uiScene->addText(text, position, centre, centre, firstRowSet, primaryFont);
}

}  // namespace

void VictoryScreen::load() {
    // Read before the base load at the end, which resets the run's time. A survival run takes
    // survivalTime instead, saved by the retry screen before its own base load.
    time = runTime;
    for (char& letter : letters) letter = 'A';
    switch (lastRequestedScene) {
    case LEVEL1:
        currentLeaderboard = 0;
        break;
    case LEVEL1_HARD:
        currentLeaderboard = 1;
        break;
    case LEVEL2:
        currentLeaderboard = 2;
        break;
    case SURVIVAL:
        currentLeaderboard = survivalLeaderboard;
        time = survivalTime;
        break;
    default:
        // Not reached from a run: nothing to name. The screen is still built for this one frame.
        pendingScene = MAIN_MENU;
        break;
    }
    editIndex = 0;
    addBackground(TEX_LEADERBOARD1);
    // The default case above leaves the table index as it was, so it is checked before it picks a
    // title.
    const bool known = currentLeaderboard >= 0 && currentLeaderboard < leaderboardCount;
    addCentredText(known ? modeTitles[currentLeaderboard] : "", Vec2(0, 64), true, false);
    addCentredText("SCORE: " + std::to_string(score), Vec2(0, 48), false, true);
    addCentredText(timeText(time), Vec2(0, 32), false, true);
    addCentredText("NAME", Vec2(0, 0), true, true);
    markerAboveLabel = addCentredText(markerAbove, Vec2(letterX(0), markerAboveY), true, false);
    // Needs editIndex already at 0: the first letter then gets the secondary font and the other
    // two the primary one.
    for (int k = 0; k < nameLength; ++k) letterLabels[k] = addLetter(k, k != editIndex);
    markerBelowLabel = addCentredText(markerBelow, Vec2(letterX(0), markerBelowY), true, false);
    addFadeOverlay();
    ignoreKeysHeldFromTheRun();
    Scene::load();
}

void VictoryScreen::update() {
    fadeIn();
    if (justPressed(keyDown, latchDown)) {
        turnLetter(1);
    } else if (justPressed(keyUp, latchUp)) {
        turnLetter(-1);
    } else if (confirmPressed()) {
        confirmLetter();
    }
}

void VictoryScreen::turnLetter(int step) {
    char& letter = letters[editIndex];
    // The step is 1 or -1, so one wrap is enough: 'Z' + 1 is '[', above the range, and becomes
    // 'A'; 'A' - 1 is '@', below it, and becomes 'Z'.
    letter = static_cast<char>(letter + step);
    if (letter > 'Z') letter = 'A';
    if (letter < 'A') letter = 'Z';
    uiScene->setText(letterLabels[editIndex], std::string(1, letter));
}

void VictoryScreen::confirmLetter() {
    ++editIndex;
    const int done = editIndex - 1;
    // The font is chosen when a text is added, so the finished letter is removed and added again
    // in the primary font.
    uiScene->removeText(letterLabels[done]);
    letterLabels[done] = addLetter(done, true);
    // After the third confirm editIndex is 3, past the end of letterLabels, so there is no next
    // letter to redraw.
    if (editIndex < nameLength) {
        uiScene->removeText(letterLabels[editIndex]);
        letterLabels[editIndex] = addLetter(editIndex, false);
        addMarkers(editIndex);
    } else {
        store();
    }
}

int VictoryScreen::addLetter(int k, bool primaryFont) {
    return addCentredText(std::string(1, letters[k]), Vec2(letterX(k), letterY), true, primaryFont);
}

void VictoryScreen::addMarkers(int k) {
    uiScene->removeText(markerAboveLabel);
    markerAboveLabel = addCentredText(markerAbove, Vec2(letterX(k), markerAboveY), true, false);
    uiScene->removeText(markerBelowLabel);
    markerBelowLabel = addCentredText(markerBelow, Vec2(letterX(k), markerBelowY), true, false);
}

void VictoryScreen::store() {
    LeaderboardEntry entry{};  // the byte after the name stays 0
    for (int k = 0; k < nameLength; ++k) entry.name[k] = letters[k];
    entry.value = time;
    // The table of the mode just played; a time that ranks nowhere is dropped, and the table opens anyway.
    insertEntry(entry);
    pendingScene = LEADERBOARD;
}
