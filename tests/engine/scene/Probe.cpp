/*
 * Describes the probe's fields and handlers to the schema, and records each step before running
 * what a test hung on it.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/scene/Schema.h"

namespace engine {

ENUM_NAMES(Probe::Gait, Walk, Trot)

COMPONENT(Probe) {
  FIELDS(number, gait, color, others);
  OPTIONAL_FIELDS(Target);
  HANDLERS(Ping, PingFrom);
}

void Probe::Note(const std::string& step) {
  steps.push_back(GetObject().Name() + "." + step);
  if (on.contains(step)) on[step]();
}

}  // namespace engine
