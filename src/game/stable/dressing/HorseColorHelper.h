// Marks a horse model whose colours the scene sets by hand. It does nothing itself.
#pragma once

#include "game/Engine.h"

class HorseColorHelper : public Component {};
