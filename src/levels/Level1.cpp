#include "levels/Level1.h"

#include "core/Assets.h"
#include "levels/Level1Geometry.h"
#include "levels/LevelBuilder.h"
#include "player/Player.h"
#include "render/RenderScene.h"
#include "render/StaticRenderObject.h"
#include "world/GameWorld.h"

const LevelFrame level1Frame{"LEVEL-1", MUS_STAGE1, true, false, false};

namespace {

void addRock(Placement rock) {
    new StaticRenderObject(Transform(rock.x, rock.y, level1::rockWidth, level1::rockHeight, 0, 1), LAYER_SCENERY,
                           textures[TEX_ROCK], nullptr);
    addBox(level1::rockBox(rock));
}

}  // namespace

Level1::Level1() : LevelScene(level1Frame) {}

// Construction order fixes ids, and so the drawing order of pictures on one layer.
void Level1::buildContent() {
    buildQuay();
    buildWaterSection();
    buildRamp();
    buildBossArea();
    gameWorld->player = new Player(Vec2(level1::playerStart.x, level1::playerStart.y));
}

void Level1::buildQuay() {
    addStaticPicture(level1::fullLevel, LAYER_SCENERY, TEX_FULL_LEVEL);
    addStaticPicture(level1::submarinePanel, LAYER_FOREGROUND, TEX_SUBMARINE_PANEL);
    addAnimatedPicture(level1::waterBackground, LAYER_SCENERY, TEX_WATER_BACKGROUND);
    addStaticPicture(level1::plat1For, LAYER_FOREGROUND, TEX_PLAT1_FOR);
    addParallax(level1::background3, TEX_BACKGROUND3);
    addParallax(level1::background4, TEX_BACKGROUND4);
    addParallax(level1::background1, TEX_BACKGROUND1);
    addParallax(level1::background2, TEX_BACKGROUND2);
    addBox(level1::leftEndBox);
    addBoxes(level1::groundBoxes);
    addBoxes(level1::firstSectionBoxes);
    for (const Placement rock : level1::rocks) addRock(rock);
}

void Level1::buildWaterSection() {
    addStaticPicture(level1::platform1, LAYER_SCENERY, TEX_PLATFORM1);
    addBoxes(level1::waterSectionBoxes);
}

void Level1::buildRamp() {
    addBoxes(level1::rampBoxes);
    addAnimatedPicture(level1::rampBackground, LAYER_SCENERY, TEX_RAMP_BACKGROUND);
    addAnimatedPicture(level1::rampForeground, LAYER_FOREGROUND, TEX_RAMP_FOREGROUND);
}

void Level1::buildBossArea() {
    addStaticPicture(level1::gorvalind, LAYER_FOREGROUND, TEX_GORVALIND);
    addAnimatedPicture(level1::gorvalindCorner, LAYER_SCENERY, TEX_GORVALIND_CORNER);
    addBoxes(level1::bossAreaBoxes);
}
