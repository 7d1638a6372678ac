#pragma once

#include "levels/LevelPicture.h"
#include "levels/StaticBox.h"

#include <array>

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
constexpr const CarModel& carModel(const Car& car) { return carModels[car.type - 1]; }
constexpr std::array<StaticBox, 2> carBoxes(const Car& car) {
    const CarModel& model = carModel(car);
    return {solidBox(car.x + model.bodyOffset, car.y, model.bodyWidth, model.bodyHeight),
            solidBox(car.x + model.cabinOffset, car.y, model.cabinWidth, model.cabinHeight)};
}
// The first weapon box is placed after the fifth car, the second after the last.
inline constexpr std::array cars{
    Car{1, -20, 25}, Car{2, 400, 25},  Car{3, 800, 25},  Car{4, 925, 25},  Car{5, 1150, 25},
    Car{1, 2100, 25}, Car{2, 2250, 25}, Car{3, 2350, 25}, Car{4, 2450, 25}, Car{5, 2800, 25},
};
inline constexpr std::array weaponBoxes{Placement{1155, 60}, Placement{2800, 60}};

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

// The helicopter fight on the beach, the second helicopter, the ambush between the blockades, and the
// camera's last stop before the outhouse.
inline constexpr TriggerArea beachFightTrigger{1500, 0, 20, 300}, secondHelicopterTrigger{2073, 0, 20, 300};
inline constexpr TriggerArea ambushTrigger{3325, 0, 20, 300}, endLockTrigger{4030, 25, 20, 300};

// The road blocks stand here; their own boxes belong to the blockade.
inline constexpr std::array blockades{Placement{3067, 6}, Placement{3451, 6}};
inline constexpr Placement outhouse{4150, 25};

inline constexpr Placement playerStart{90, 27};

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
