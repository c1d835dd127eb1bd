/*
 * When its trigger field is ticked, switches off the objects below this one and then switches a
 * random one of them back on.
 */
#include "game/foundation/core/RandomSpawner.h"

#include "engine/scene/Schema.h"

COMPONENT(RandomSpawner) {
  FIELDS(triggerShuffle);
  HANDLERS(OnValidate);
}

void RandomSpawner::OnValidate() {
  // Clearing the trigger while reading it makes it work like a button: one shuffle for each tick.
  if (!std::exchange(triggerShuffle, false)) return;
  std::vector<Ref<Object>> below;
  for (const auto& child : GetObject().Children()) {
    child->ForEach([&](Object& object) { below.emplace_back(object); });
  }
  if (below.empty()) return Log::Warning("No children to shuffle.");

  for (const auto& object : below) object->SetActive(false);
  const Ref<Object> chosen = below[Random::Range(0, static_cast<int>(below.size()))];
  chosen->SetActive(true);
  Log::Info("Shuffling: " + chosen->Name() + " is now active.");
}
