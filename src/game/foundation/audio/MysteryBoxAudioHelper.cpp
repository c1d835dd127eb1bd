/*
 * Declares the marker component through the scene schema's macro, nothing more.
 */
#include "game/foundation/audio/MysteryBoxAudioHelper.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(MysteryBoxAudioHelper);
