/*
 * Aims afresh at the target's current position on every late update.
 */
#include "game/stable/cameras/LookAt.h"

#include "engine/scene/Schema.h"
COMPONENT(LookAt) { FIELDS(lookTarget); }
void LookAt::LateUpdate() {
  if (lookTarget) GetObject().LookAt(lookTarget->Position());
}
