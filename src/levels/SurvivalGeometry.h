// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"

#include <array>

// The survival arena's fixed layout, shared by the mode's load and the asset generator.
namespace survival {

inline constexpr LevelPicture arena{0, 0, 1016, 224};
inline constexpr ParallaxPicture background{{-76, -56, 768, 224}, 0.5f};

inline constexpr StaticBox groundBox = solidBox(-200, 0, 1416, 24);

// The first two platforms reach in from beyond the left end.
inline constexpr std::array platformBoxes{
    ledgeFromTopRight(56, 73, 256), ledgeFromTopRight(110, 122, 370), ledgeFromTopLeft(247, 73, 57),
    ledgeFromTopLeft(189, 120, 181), ledgeFromTopLeft(752, 144, 450),
};

inline constexpr Placement playerStart{90, 24};
// Supplies fall from above the view at one of these columns; rocket divers rise at these.
inline constexpr float supplyDropY = 250;
inline constexpr std::array supplyColumns{80.0f, 150.0f, 230.0f, 280.0f, 350.0f, 470.0f, 570.0f};
inline constexpr std::array diverColumns{30.0f, 310.0f, 375.0f, 430.0f, 550.0f, 800.0f, 940.0f};

inline constexpr std::array allBoxes = joinBoxes(std::array{groundBox}, platformBoxes);

// Every spawner of the mode works in this area, which the player practically never leaves.
inline constexpr TriggerArea spawnArea{0, 0, 1000, 200};
inline constexpr float permanentEliteRate = 0.1f;  // per second, for the whole run, each with a random drop

inline constexpr float waveInterval = 20;  // seconds
// Above this many seconds survived the mode's medal is earned.
inline constexpr float medalTime = 120;
// Once this many waves have started, the extra attack is drawn from all nine; before, from the first five.
inline constexpr int fullAttackChoiceAfter = 3;

// Soldier classes as the waves send them; ambushers are special soldiers who lie in wait.
enum WaveSoldier : int { REBELS, ELITES, SPECIALS, AMBUSHERS, BAZOOKAS };

// A group of spawners of one class that differ only in side and placement: four send from both sides on the
// ground and at the floor's height, two from both sides on the ground. The limit holds for the whole class.
struct SpawnerGroup {
    int soldiers;
    int spawners;
    int limit;
    float rate;  // per spawner, per second
};
inline constexpr float groupSpawnY = 26;
inline constexpr float groupRate = 0.5f;
constexpr SpawnerGroup four(int soldiers, int limit, float rate = groupRate) { return {soldiers, 4, limit, rate}; }
constexpr SpawnerGroup two(int soldiers, int limit) { return {soldiers, 2, limit, groupRate}; }

// The spawners one wave adds, group by group in their order.
struct WaveRow {
    int size;
    std::array<SpawnerGroup, 4> groups;
};
template <class... Groups>
constexpr WaveRow row(Groups... groups) {
    return {sizeof...(groups), {groups...}};
}

inline constexpr std::array waveRows{
    row(four(REBELS, 6), four(SPECIALS, 4)),
    row(four(ELITES, 25, 2)),
    row(four(SPECIALS, 15), four(AMBUSHERS, 15)),
    row(four(BAZOOKAS, 2), four(SPECIALS, 4)),
    row(four(ELITES, 2), four(REBELS, 6)),
    row(four(REBELS, 5), two(BAZOOKAS, 2)),
    row(four(ELITES, 4), two(BAZOOKAS, 2)),
    row(two(BAZOOKAS, 1), four(ELITES, 2), four(REBELS, 2), four(SPECIALS, 1)),
    row(two(BAZOOKAS, 1), four(ELITES, 2), four(REBELS, 2), four(AMBUSHERS, 5)),
};

// The extra attack a wave after the first draws, by its number.
enum ExtraAttack : int {
    NO_ATTACK,
    DIVERS,
    HELICOPTER,
    TANK,
    AMBUSH,
    TANK_AND_AMBUSH,
    HELICOPTER_AND_TANK,
    DIVERS_AND_HELICOPTER,
    TWO_TANKS,
};
inline constexpr int firstAttackChoices = 5, allAttackChoices = 9;
inline constexpr SpawnerGroup ambushGroup = four(AMBUSHERS, 15, 1);
inline constexpr SpawnerGroup smallAmbushGroup = four(AMBUSHERS, 3);

// Helicopters come down this far to either side of the player, from above the view; tanks start this far
// inside the outer edge of the screen-edge boxes, beyond the view, and a second tank this far behind the first.
inline constexpr float helicopterOffsetX = 100, helicopterStartY = 300, helicopterSpeed = 75;
inline constexpr float tankInsideEdge = 10, secondTankBehind = 100;
inline constexpr float floorY = 24;

}
