/*
 * Holds just the PLAIN_COMPONENT line of the class, whose methods are all inline in the header.
 */
#include "game/foundation/device/AchievementManager.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(AchievementManager);
