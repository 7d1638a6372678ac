#pragma once

#include "core/Scene.h"

// The end of a survival run: shows the time survived; retry, submit it or return to the menu.
class Retry : public Scene {};
