/*
 * Adds one field, the switch for clipping, to Widget's own.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Panel) {
  schema.Extends<Widget>();
  schema.Field("clips", &Panel::_clips);
}

}  // namespace engine
