// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelScene.h"

#include <cstdint>

// The arena that sends waves until the player falls: every 20 seconds the last wave's spawners give way to a
// new row of them, with a supply from above and, after the first wave, an extra attack.
class Survival : public LevelScene {
public:
    Survival();

    void load() override;

    int waveNumber = 0;          // waves started so far
    float waveTimer = 0;         // to the next wave; the first starts in the first frame
    bool puddlesPending = true;  // the next rocket divers also leave their ripples
    uint32_t permanentSpawner = 0;

protected:
    void buildContent() override;
    void stepLevel() override;

private:
    void startWave();
    void retirePreviousWave() const;
    void launchExtraAttack(int attack);
    void addDivers();
};
