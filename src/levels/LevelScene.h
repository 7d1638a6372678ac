// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Scene.h"

#include <string>

class VerticalMenu;

// What sets one level's frame apart from the others'.
struct LevelFrame {
    const char* title;
    int music;
    bool missionCall;      // the spoken start of a mission, once
    bool arena;            // survival: one life, the arena camera, no score and no lives on the HUD
    bool timerAlwaysRuns;  // the run timer ignores timerRunning
};

// The frame every playable scene shares: the run's start, the camera and the screen edges, the HUD, the fade
// overlay, the music, the world's step each frame, the run timer and the pause menu. A level adds its content.
class LevelScene : public Scene {
public:
    explicit LevelScene(const LevelFrame& frame);

    void load() override;
    void update() override;
    void unload() override;

    int timeLabel = -1;
    int scoreLabel = -1;
    int livesLabel = -1;
    int ammoLabel = -1;
    int grenadesLabel = -1;
    int pauseTitleLabel = -1;
    int pausePanel = -1;
    VerticalMenu* pauseMenu = nullptr;

protected:
    // The level's pictures, boxes and objects, and its player, in their construction order.
    virtual void buildContent() = 0;
    // The level's own step, after the run timer and before the pause menu.
    virtual void stepLevel() {}
    // Everything of load before the base load, for levels that add to the end of it.
    void loadFrame();

private:
    void addHud();
    void addFadeOverlay();
    void runPauseMenu();
    void togglePause();
    void closePause();
    void refreshHud();

    LevelFrame frame;
};

// The run time as the HUD shows it: minutes, seconds and hundredths, "00:00.00".
std::string formatRunTime(float seconds);
