// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"
#include "player/PickupKind.h"

#include <array>

// The harbour level's fixed layout, shared by the level's load and the asset generator that paints its
// pictures, so the art always stands where the collision is. The hard variant uses the same layout.
// Lists keep the order in which the level adds them.
namespace level1 {

inline constexpr float animationFrameTime = 1.0f / 30;

inline constexpr LevelPicture fullLevel{0, 0, 4153, 374};
inline constexpr LevelPicture submarinePanel{1360, 16, 151, 84};
inline constexpr LevelPicture waterBackground{1860, 0, 1654, 48, 0, 1, 8, true, animationFrameTime};
inline constexpr LevelPicture plat1For{2555, 23, 138, 100};
inline constexpr ParallaxPicture background3{{1845, -31, 317, 230, 1, 1, 8, false, animationFrameTime}, 0.5f};
inline constexpr ParallaxPicture background4{{3748, 159, 278, 192, 0, 1, 8, false, animationFrameTime}, 0.0f};
inline constexpr ParallaxPicture background1{{1730, 33, 320, 176}, 0.125f};
inline constexpr ParallaxPicture background2{{2050, 32, 868, 214}, 0.125f};
inline constexpr LevelPicture platform1{2036, 28, 47, 32};
inline constexpr LevelPicture rampBackground{3338, 31, 431, 272, 0, 1, 8, false, animationFrameTime};
inline constexpr LevelPicture rampForeground{3320, 0, 833, 304, 0, 1, 8, false, animationFrameTime};
inline constexpr LevelPicture gorvalind{3769, 80, 383, 288};
inline constexpr LevelPicture gorvalindCorner{4057, 160, 69, 80, 1, 0, 8, false, animationFrameTime};

// Keeps the player from walking off the left end: x -20 to 0 above the ground line.
inline constexpr StaticBox leftEndBox{0, 0, 20, 300, 1, 1};

inline constexpr std::array groundBoxes{
    solidBox(0, 0, 1866, 21),
    solidBox(0, 0, 670, 54),  // the raised quay at the start
    solidBox(1826, 0, 34, 46),
    solidBox(1866, 0, 3287, 23),
};

inline constexpr std::array firstSectionBoxes{
    platformBox(860, 50, 54, 12),   platformBox(943, 89, 163, 12), platformBox(1115, 50, 54, 12),
    platformBox(1178, 89, 128, 12),
    solidBox(1363, 89, 149, 12),  // the submarine's deck
    platformBox(1536, 50, 52, 12),
};

// A rock is a 64 x 45 picture at its position with a solid 50 x 32 box inside it.
inline constexpr float rockWidth = 64, rockHeight = 45;
constexpr StaticBox rockBox(Placement rock) { return solidBox(rock.x + 6, rock.y + 7, 50, 32); }
inline constexpr std::array rocks{Placement{540, 48}, Placement{1920, 15}};
inline constexpr std::array rockBoxes{rockBox(rocks[0]), rockBox(rocks[1])};

inline constexpr std::array waterSectionBoxes{
    solidBox(2041, 28, 34, 28),  // under the platform1 picture
    solidBox(2072, 21, 67, 73),
    platformBox(2164, 131, 32, 12),
    platformBox(2264, 84, 69, 12),
    platformBox(2352, 122, 45, 12),
    solidBox(2393, 132, 4, 10),
    platformBox(2397, 132, 136, 12),
    platformBox(2469, 91, 23, 12),
    platformBox(2451, 51, 26, 12),
    solidBox(2573, 91, 72, 12),  // fronted by the plat1For picture
    platformBox(2700, 132, 38, 12),
};

// Feeds rebels from beyond the right edge while the player is on the quay and the platforms before the
// helicopter; a second one covers the water section. Areas by their bottom-left corner.
struct SpawnerPlacement {
    TriggerArea area;
    float rate;  // per second
    int limit;   // live soldiers of its class
};
inline constexpr SpawnerPlacement quaySpawner{{0, 20, 1520, 200}, 0.5f, 30};

// The helicopter fight after the submarine starts here; the view holds until the helicopter falls.
inline constexpr TriggerArea helicopterTrigger{1630, 0, 20, 200};
inline constexpr float helicopterSpeed = 75;

// The two houses stand over the street between the water and the ramp; they bring their own boxes.
inline constexpr Placement house1{2877, 55}, house2{2952, 32};
// What the ruin of the first house leaves once its helicopter is down: a foreground picture of rubble and
// two boxes on it.
inline constexpr LevelPicture rubble{2890, 24, 96, 81};
inline constexpr std::array rubbleBoxes{platformBox(2953, 57, 28, 8), solidBox(2900, 86, 50, 9)};

inline constexpr std::array rampBoxes{
    solidBox(3379, 0, 86, 64),
    solidBox(3465, 0, 84, 92),
    solidBox(3545, 0, 81, 126),
    solidBox(3621, 0, 533, 159),
};

// Triggers along the ramp raise the view by one unit for every five the player climbs, and one on the boss
// platform raises it by forty more.
inline constexpr float rampRiseFirstX = 3225, rampRiseSpacing = 5, rampRiseWidth = 20, rampRiseHeight = 300;
inline constexpr int rampRiseCount = 80;
inline constexpr float rampRiseBy = 1;
constexpr TriggerArea rampRise(int k) { return {rampRiseFirstX + rampRiseSpacing * k, 0, rampRiseWidth, rampRiseHeight}; }
inline constexpr TriggerArea bossPlatformRise{3900, 0, 20, 300};
inline constexpr float bossPlatformRiseBy = 40;
// The boss fight starts on the platform; in the hard variant at any height.
inline constexpr TriggerArea bossTrigger{3900, 131, 20, 300}, hardBossTrigger{3900, 0, 20, 300};

inline constexpr std::array bossAreaBoxes{
    platformBox(3877, 178, 24, 12), platformBox(3801, 242, 89, 12), platformBox(3911, 210, 33, 12),
    platformBox(3939, 242, 98, 12), solidBox(4036, 0, 50, 254),     solidBox(4074, 0, 300, 270),
};

// The final boss stands here, partly sunk below the floor; the pictures in front of the actors leave it open.
inline constexpr LevelPicture bossSprite{4030, 131, 92, 128, 0.5f, 1};

inline constexpr Placement playerStart{90, 54};

// The infantry and the divers, in the order the level creates them; soldiers by their feet.
inline constexpr std::array quayElites{Placement{300, 56}, Placement{345, 56}, Placement{360, 56},
                                       Placement{620, 56}, Placement{660, 56}, Placement{700, 56}};
inline constexpr std::array quayRebels{
    Placement{815, 56},  Placement{880, 64},   Placement{970, 103},  Placement{1070, 103}, Placement{1070, 23},
    Placement{1200, 103}, Placement{1220, 23}, Placement{1330, 23},  Placement{1400, 23},  Placement{1480, 103},
    Placement{1650, 23}, Placement{1700, 23},  Placement{1750, 23},
};
// Hidden in the water below the platforms, facing left.
inline constexpr std::array rocketDivers{Placement{2010, 25}, Placement{2190, 25}, Placement{2300, 25},
                                         Placement{2420, 25}, Placement{2550, 25}};
inline constexpr SpawnerPlacement waterSpawner{{1880, 20, 700, 200}, 0.5f, 10};
// A rebel, or an elite with what it leaves behind.
struct Infantry {
    Placement at;
    bool elite;
    int dropType;
};
inline constexpr std::array waterSectionInfantry{
    Infantry{{2110, 96}, false, -1},  Infantry{{2180, 145}, false, -1}, Infantry{{2280, 98}, true, DROP_GRENADES},
    Infantry{{2370, 136}, false, -1}, Infantry{{2430, 146}, true, DROP_GRENADES}, Infantry{{2460, 146}, false, -1},
    Infantry{{2510, 146}, true, DROP_HMG}, Infantry{{2600, 105}, false, -1}, Infantry{{2720, 146}, false, -1},
};
// Stationary, past the houses.
inline constexpr std::array bazookaSoldiers{Placement{3020, 131}, Placement{3060, 131}};
// Facing left, one on each of the ramp's lower steps and one at the top.
inline constexpr std::array tanks{Placement{3420, 66}, Placement{3570, 128}, Placement{3740, 161}};
inline constexpr std::array bossPlatformInfantry{Infantry{{3815, 256}, false, -1},
                                                 Infantry{{3950, 256}, true, DROP_GRENADES}};
// One elite at a time on the boss platform, each with a random drop.
inline constexpr SpawnerPlacement bossPlatformSpawner{{3810, 120, 400, 200}, 0.2f, 1};

// Prisoners and weapon boxes with the item each hands over.
inline constexpr std::array prisoners{
    ItemHolder{{3230, 24}, DROP_GRENADES},  ItemHolder{{3858, 256}, DROP_GRENADES},
    ItemHolder{{3977, 256}, DROP_ROCKET_LAUNCHER}, ItemHolder{{1560, 62}, DROP_HMG},
    ItemHolder{{1000, 101}, DROP_BADGE},    ItemHolder{{1130, 62}, DROP_HMG},
};
// Loose items by their bottom-left corner, each at its picture's size.
inline constexpr Placement pigPickup{620, 54}, fishPickup{1725, 21}, grenadePickup{2650, 24}, gasCanPickup{2915, 24};
inline constexpr std::array weaponBoxes{
    ItemHolder{{510, 54}, DROP_HMG},   ItemHolder{{1300, 21}, DROP_FLAMESHOT}, ItemHolder{{1945, 56}, DROP_BADGE},
    ItemHolder{{2450, 64}, DROP_CAN},  ItemHolder{{2613, 105}, DROP_HMG},
};

inline constexpr std::array allBoxes =
    joinBoxes(std::array{leftEndBox}, groundBoxes, firstSectionBoxes, rockBoxes, waterSectionBoxes, rampBoxes,
              bossAreaBoxes);

}
