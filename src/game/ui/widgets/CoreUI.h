// Marks the root of a screen's own widgets; it does nothing by itself.
#pragma once

#include "game/Engine.h"

class CoreUI : public Component {};
