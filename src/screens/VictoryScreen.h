// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SaveData.h"
#include "core/Scene.h"
#include "render/GlyphTable.h"

// A won run (or a submitted survival run): the mode, the score and the time, and three initials entered
// letter by letter (Down and Up turn the letter, confirm keeps it). The third confirm stores the result in
// the mode's table and opens that table. There is no other way out.
class VictoryScreen : public Scene {
public:
    void load() override;
    void update() override;

    char letters[3] = {'A', 'A', 'A'};
    char markerAbove[2] = {glyphs::markerAbove, '\0'};
    char markerBelow[2] = {glyphs::markerBelow, '\0'};
    int editIndex = 0;  // 3 once the name is complete
    int letterLabels[3] = {-1, -1, -1};
    int markerAboveLabel = -1;
    int markerBelowLabel = -1;
    float time = 0.0f;
    const char* const modeTitles[leaderboardCount] = {"LEVEL 1 CLASSIC", "LEVEL 1 HARD", "LEVEL 2", "SURVIVAL"};

private:
    void turnLetter(int step);
    void confirmLetter();
    // Letter k of the name, drawn from the second sheet while it is being edited.
    int addLetter(int k, bool primaryFont);
    void addMarkers(int k);
    void store();
};
