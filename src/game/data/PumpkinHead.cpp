/*
 * Describes the component's one field, TheHead, to the scene schema.
 */
#include "game/data/PumpkinHead.h"

#include "engine/scene/Schema.h"

COMPONENT(PumpkinHead) { FIELDS(TheHead); }
