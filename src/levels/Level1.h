// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/LevelScene.h"
#include "levels/StaticBox.h"

// The harbour level with the final boss on top: from the quay at x 0 to the boss platform at x 4150. Its
// hard variant changes a few of the objects it builds through the hooks below.
class Level1 : public LevelScene {
public:
    Level1();

protected:
    void buildContent() override;

    // A quay or first-platform soldier: an elite without a drop, or a rebel.
    virtual void addQuaySoldier(Placement at, bool elite) const;
    virtual void addQuaySpawner() const;
    virtual void addWaterSpawner() const;
    virtual void addHelicopterFight() const;
    virtual void addBossFight() const;
    // Whatever a variant adds after the items.
    virtual void buildAdditions() const {}

private:
    static void buildQuay();
    void buildWaterSection() const;
    void buildRamp() const;
    static void buildBossArea();
    void buildEnemies() const;
    static void buildItems();
};

// The first level's frame, shared by its hard variant.
extern const LevelFrame level1Frame;
