/*
 * Copies its fields into the shared render settings in one assignment on waking, so later changes
 * to them do not get there. Without a fog colour, grey merely fills the place.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Atmosphere) {
  schema.Field("ambientLight", &Atmosphere::_ambientLight);
  schema.Field("ambientIntensity", &Atmosphere::_ambientIntensity);
  schema.Field("fogColor", &Atmosphere::_fogColor);
  schema.Field("sky", &Atmosphere::_sky);
  schema.Field("shadowDistance", &Atmosphere::_shadowDistance);
}

void Atmosphere::Awake() {
  RenderSettings::Current() = {
      _ambientLight, _ambientIntensity, _fogColor.has_value(), _fogColor.value_or(Colors::Grey),
      _sky,          _shadowDistance};
}

}  // namespace engine
