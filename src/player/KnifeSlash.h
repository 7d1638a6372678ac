// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "world/GameObject.h"

// The reach of one knife stroke in front of the player, alive for a moment. It has no picture of its own
// (the player's knife animation shows it) and strikes every enemy it covers, once per frame each.
class KnifeSlash : public GameObject {
public:
    explicit KnifeSlash(const Transform& transform);

    void update() override;

    float lifetime = 1.0f / 12;
};
