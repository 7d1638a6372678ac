#pragma once

#include "core/Scene.h"

// The title picture; Return opens the main menu, Escape quits.
class TitleScreen : public Scene {};
