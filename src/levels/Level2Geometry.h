// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"
#include "player/PickupKind.h"

#include <array>
#include <limits>

// The street level's fixed layout, shared by the level's load and the asset generator. Lists keep the
// order in which the level adds them.
namespace level2 {

inline constexpr LevelPicture street{0, 0, 4304, 224};
inline constexpr LevelPicture beach{1523, 64, 93, 81, 0, 1, 6, false, 0.1f};

inline constexpr StaticBox groundBox = solidBox(0, 0, 4304, 27);

// A parked car: a picture standing on its position and two solid boxes, the body and the cabin, offset
// along x from the position and standing on the same y.
struct CarModel {
    float width, height;
    float bodyOffset, bodyWidth, bodyHeight;
    float cabinOffset, cabinWidth, cabinHeight;
};
inline constexpr int carTypeCount = 5;
inline constexpr std::array<CarModel, carTypeCount> carModels{{
    {87, 45, 11, 66, 24, 29, 27, 40},
    {87, 45, 14, 40, 41, 14, 62, 25},
    {87, 51, 11, 66, 24, 29, 27, 40},
    {69, 41, 10, 53, 21, 14, 32, 38},
    {73, 41, 9, 59, 19, 37, 17, 38},
}};

struct Car {
    int type;  // 1 to 5
    float x, y;
};
constexpr bool isCarType(int type) { return type >= 1 && type <= carTypeCount; }
constexpr const CarModel& carModel(const Car& car) { return carModels[car.type - 1]; }
constexpr std::array<StaticBox, 2> carBoxes(const Car& car) {
    const CarModel& model = carModel(car);
    return {solidBox(car.x + model.bodyOffset, car.y, model.bodyWidth, model.bodyHeight),
            solidBox(car.x + model.cabinOffset, car.y, model.cabinWidth, model.cabinHeight)};
}
// The town's cars, then the harbour side's; a weapon box follows each row.
inline constexpr std::array cars{
    Car{1, -20, 25}, Car{2, 400, 25},  Car{3, 800, 25},  Car{4, 925, 25},  Car{5, 1150, 25},
    Car{1, 2100, 25}, Car{2, 2250, 25}, Car{3, 2350, 25}, Car{4, 2450, 25}, Car{5, 2800, 25},
};
inline constexpr size_t townCarCount = 5;
static_assert([] {
    for (const Car& car : cars)
        if (!isCarType(car.type)) return false;
    return true;
}());
// Each on the roof of the car before it, by its bottom-left corner.
inline constexpr std::array weaponBoxes{ItemHolder{{1155, 60}, DROP_HMG}, ItemHolder{{2800, 60}, DROP_ROCKET_LAUNCHER}};

inline constexpr std::array platformBoxes{
    ledgeFromTopLeft(83, 117, 45),   ledgeFromTopLeft(204, 117, 45),  ledgeFromTopLeft(302, 114, 57),
    ledgeFromTopLeft(423, 114, 57),  ledgeFromTopLeft(518, 109, 57),  ledgeFromTopLeft(637, 109, 57),
    ledgeFromTopLeft(755, 100, 33),  ledgeFromTopLeft(875, 100, 33),  ledgeFromTopLeft(993, 115, 34),
    ledgeFromTopLeft(1105, 119, 34), ledgeFromTopLeft(1348, 109, 125),
    ledgeFromTopLeft(3006, 137, 865),  // the elevated walkway
};

// A balcony: a foreground picture standing on its position and a one-way platform whose top-left corner
// is inside it, level with the top of the slab.
inline constexpr float balconyWidth = 46, balconyHeight = 23;
constexpr StaticBox balconyPlatform(Placement balcony) { return ledgeFromTopLeft(balcony.x + 9, balcony.y + 10, 30); }
inline constexpr std::array balconies{Placement{137, 139}, Placement{360, 123}, Placement{586, 139},
                                      Placement{776, 122}, Placement{824, 122}, Placement{1049, 139}};

// Rebels from the right along the town, the harbour side and the dense stretch before the first road block;
// a knife soldier with the dense stretch's rebels; elites and, from behind, bazooka soldiers between the road
// blocks. Soldiers stand on box tops below maxGroundY, so on the street and the cars but not the balconies.
enum class SpawnerKind { rebels, specials, elites, bazookas };
struct SpawnerPlacement {
    SpawnerKind kind;
    TriggerArea area;
    float rate;  // per second
    float maxGroundY;
    int limit;  // live soldiers of its class
    bool rightSide = true;
};
inline constexpr float anyGround = std::numeric_limits<float>::infinity();
inline constexpr std::array spawners{
    SpawnerPlacement{SpawnerKind::rebels, {0, 0, 1397, 224}, 0.6f, 100, 4},
    SpawnerPlacement{SpawnerKind::rebels, {1705, 0, 1100, 224}, 0.6f, 125, 7},
    SpawnerPlacement{SpawnerKind::rebels, {2805, 0, 340, 224}, 10, 125, 7},
    SpawnerPlacement{SpawnerKind::specials, {2805, 0, 340, 224}, 10, 125, 1},
    SpawnerPlacement{SpawnerKind::elites, {3155, 0, 360, 224}, 0.3f, 125, 10},
    SpawnerPlacement{SpawnerKind::bazookas, {3130, 0, 350, 224}, 0.25f, anyGround, 3, false},
};

// The first sits on the first balcony.
inline constexpr std::array prisoners{
    ItemHolder{{145, 149}, DROP_GRENADES}, ItemHolder{{370, 27}, DROP_FLAMESHOT}, ItemHolder{{895, 27}, DROP_HMG},
    ItemHolder{{2060, 27}, DROP_HMG},      ItemHolder{{2550, 27}, DROP_HMG},
};

inline constexpr Placement playerStart{90, 27};

// The divers hide under the street and in the shallows, facing back down the street; the last one under a
// puddle.
struct Diver {
    Placement at;
    bool facingRight;
    bool withPuddle;
};
inline constexpr std::array rocketDivers{Diver{{704, 20}, false, false}, Diver{{1550, 31}, false, false},
                                         Diver{{3400, 21}, false, true}};
// Elites with what they leave behind, by their feet.
inline constexpr std::array elites{ItemHolder{{300, 27}, DROP_GRENADES}, ItemHolder{{600, 27}, DROP_BADGE},
                                   ItemHolder{{700, 27}, DROP_FLAMESHOT}};
// Stationary, dropped onto the balconies from just above them.
inline constexpr std::array bazookaSoldiers{Placement{385, 135}, Placement{607, 150}, Placement{800, 135},
                                            Placement{840, 135}, Placement{1072, 150}};
// Facing left.
inline constexpr std::array tanks{Placement{2000, 27}, Placement{3300, 27}, Placement{3700, 27}};

// The helicopter fight on the beach holds the view; the second helicopter comes over the harbour side while
// the street scrolls on.
struct HelicopterFight {
    TriggerArea trigger;
    bool lockCamera;
    bool flipped;
    float speed;
};
inline constexpr HelicopterFight beachFight{{1500, 0, 20, 300}, true, false, 75};
inline constexpr HelicopterFight secondHelicopter{{2073, 0, 20, 300}, false, true, 100};

// The road blocks stand here, the ambush springs between them; each block brings its own boxes and lock.
struct RoadBlock {
    Placement at;
    int hitPoints;
};
inline constexpr std::array blockades{RoadBlock{{3067, 6}, 50}, RoadBlock{{3451, 6}, 100}};
inline constexpr TriggerArea ambushTrigger{3325, 0, 20, 300};
// The camera's last stop, for good, with the outhouse in view.
inline constexpr TriggerArea endLockTrigger{4030, 25, 20, 300};
inline constexpr Placement outhouse{4150, 25};

inline constexpr std::array carBoxList = [] {
    std::array<StaticBox, 2 * cars.size()> boxes{};
    for (size_t i = 0; i < cars.size(); ++i) {
        const auto pair = carBoxes(cars[i]);
        boxes[2 * i] = pair[0];
        boxes[2 * i + 1] = pair[1];
    }
    return boxes;
}();
inline constexpr std::array balconyPlatforms = [] {
    std::array<StaticBox, balconies.size()> boxes{};
    for (size_t i = 0; i < balconies.size(); ++i) boxes[i] = balconyPlatform(balconies[i]);
    return boxes;
}();
inline constexpr std::array allBoxes = joinBoxes(std::array{groundBox}, carBoxList, platformBoxes, balconyPlatforms);

}
