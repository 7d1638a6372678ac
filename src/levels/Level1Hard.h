// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "levels/Level1.h"

// Level 1 with a harder population and the stronger boss: the first level's build with a few soldiers
// swapped, other spawners and fights, and more enemies added at the end.
class Level1Hard : public Level1 {
protected:
    void addQuaySoldier(Placement at, bool elite) const override;
    void addQuaySpawner() const override;
    void addWaterSpawner() const override;
    void addHelicopterFight() const override;
    void addBossFight() const override;
    void buildAdditions() const override;
};
