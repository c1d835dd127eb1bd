/*
 * Registers the three handler names as prefab fields and has Validate check that each name that is
 * set finds a receiver.
 */
#include "engine/ui/TouchArea.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(TouchArea) {
  schema.Extends<Touchable>();
  schema.Field("onPress", &TouchArea::_onPress);
  schema.Field("onDrag", &TouchArea::_onDrag);
  schema.Field("onRelease", &TouchArea::_onRelease);
}

void TouchArea::Validate() const {
  Touchable::Validate();
  for (const std::string& handler : {_onPress, _onDrag, _onRelease}) CheckHandler(handler);
}

}  // namespace engine
