/*
 * Adds rotateSpeed at each update, about the object's own position, so that it turns without
 * moving.
 */
#include "game/ui/widgets/Spinner.h"

#include "engine/scene/Schema.h"

COMPONENT(Spinner) {
  FIELDS(rotateSpeed, shouldRotate);
  HANDLERS(Stop);
}

void Spinner::Update() {
  if (!shouldRotate) return;
  Object& object = GetObject();
  object.RotateAround(object.Position(), Vec3(0, 0, -1), rotateSpeed);
}
