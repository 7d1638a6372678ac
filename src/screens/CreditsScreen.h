#pragma once

#include "core/Scene.h"

// The credits; Escape or Return goes back to the main menu.
class CreditsScreen : public Scene {};
