// The engine's everyday names, as the game's code writes them: without their namespace. Every
// header of the game that needs one includes this.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

using namespace engine;
