#pragma once

#include "core/Scene.h"

// Shown when the last life of a level is lost: retry or return to the menu.
class GameOver : public Scene {};
