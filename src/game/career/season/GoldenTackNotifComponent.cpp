/*
 * Decides on waking whether its icon shows, from a stored setting and the state of the award
 * items.
 */
#include "game/career/season/GoldenTackNotifComponent.h"

#include "engine/scene/Schema.h"
#include "game/online/awards/AwardItemManager.h"
#include "platform/Platform.h"

COMPONENT(GoldenTackNotifComponent) {
  schema.Field("NotifLocation", &GoldenTackNotifComponent::NotifLocation);
  FIELDS(NotifIcon);
}

void GoldenTackNotifComponent::Awake() {
  std::string key;
  // The enumerator's name becomes the stored key, so renaming one makes its badge show again.
  for (const auto& [name, value] : EnumNames(NotifLocation)) {
    if (value == static_cast<int>(NotifLocation)) key = name;
  }
  platform::Settings& settings = platform::Current().Settings();
  const bool shows = !settings.Has(key) && AwardItemManager::IsAnyAwardItemOutOfUseCounts();
  // Stored only when the badge shows, so earlier visits do not use it up.
  if (shows) settings.SetInt(key, 1);
  NotifIcon->SetActive(shows);
}

void GoldenTackNotifComponent::HideIcon() { NotifIcon->SetActive(false); }
