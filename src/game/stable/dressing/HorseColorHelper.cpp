/*
 * Registers the marker with the scene system; it has no fields to describe.
 */
#include "game/stable/dressing/HorseColorHelper.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(HorseColorHelper);
