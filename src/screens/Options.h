#pragma once

#include "core/Scene.h"

// Key bindings and volumes.
class Options : public Scene {};
