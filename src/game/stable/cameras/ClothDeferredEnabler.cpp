/*
 * Switches the cloth off in Awake and on again a tenth of a second after OnEnable.
 */
#include "game/stable/cameras/ClothDeferredEnabler.h"

#include "engine/scene/Schema.h"

namespace {

constexpr float SettleTime = 0.1f;

}  // namespace

COMPONENT(ClothDeferredEnabler) { OPTIONAL_FIELDS(MyCloth); }

void ClothDeferredEnabler::Awake() {
  MyCloth = GetObject().Get<Cloth>();
  if (MyCloth) MyCloth->SetEnabled(false);
}

void ClothDeferredEnabler::OnEnable() {
  // Passed as a parameter because a capture would die with the temporary lambda before the wait
  // ends.
  StartRoutine([](ClothDeferredEnabler* self) -> Routine {
    co_await Seconds(SettleTime);
    if (self->MyCloth) self->MyCloth->SetEnabled(true);
  }(this));
}
