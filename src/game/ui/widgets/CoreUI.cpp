/*
 * Registers a component that has no fields or handlers to describe.
 */
#include "game/ui/widgets/CoreUI.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(CoreUI);
