/*
 * Works out speed once a frame from the distance moved since the last one.
 */
#include "game/race/track/MPHDebugger.h"

#include "engine/scene/Schema.h"

COMPONENT(MPHDebugger) { FIELDS(previous, velocity, TIME_ELAPSED); }

void MPHDebugger::Start() { previous = GetObject().Position(); }

void MPHDebugger::Update() {
  const float delta = Time::Delta();
  const Vec3 position = GetObject().Position();
  // A frame of zero length counts as standing still.
  velocity = delta > 0 ? glm::length(position - previous) / delta : 0;
  previous = position;
  if (velocity > 0) TIME_ELAPSED += delta;
}
