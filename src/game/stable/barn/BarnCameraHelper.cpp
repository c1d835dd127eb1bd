/*
 * Puts both speeds into the schema and adds no behaviour.
 */
#include "game/stable/barn/BarnCameraHelper.h"

#include "engine/scene/Schema.h"

COMPONENT(BarnCameraHelper) { FIELDS(rotationSpeed, lerpSpeed); }
