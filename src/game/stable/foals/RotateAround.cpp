/*
 * Spins the object on the spot, since each turn is taken about the object's own position.
 */
#include "game/stable/foals/RotateAround.h"

#include "engine/scene/Schema.h"

COMPONENT(RotateAround) {
  FIELDS(RotateSpeed);
  HANDLERS(StartRotate, StopRotate);
}

void RotateAround::Update() {
  // The flag starts false, so nothing turns before StartRotate.
  if (!_rotate) return;
  GetObject().RotateAround(GetObject().Position(), Axis::Up, RotateSpeed * Time::Delta());
}
