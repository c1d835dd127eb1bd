#include "game/stable/appearance/ColorWrapper.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(ColorWrapper);

void ColorWrapper::Awake() { _widget = GetObject().Get<Widget>(); }

void ColorWrapper::SetColor(Color color) {
  _color = color;
  if (_widget) return _widget->SetColor(color);
  // A widget may have been given to the object after this woke.
  if (const Ref<Sprite> sprite = GetObject().Get<Sprite>()) return sprite->SetColor(color);
  Logger::Error("No widget or sprite to color in ColorWrapper");
}
