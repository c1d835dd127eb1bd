// Marks the object that makes a mystery box's sound. It does nothing itself.
#pragma once

#include "game/Engine.h"

class MysteryBoxAudioHelper : public Component {};
