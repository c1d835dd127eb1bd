/*
 * Reads and changes the golden tack in the player's profile, where the unlocked list, the equipped
 * list and the use counts are looked up by each item's name. The class keeps no state of its own.
 * Running out of uses takes an item off the equipped list without touching the unlocked one, which
 * is how IsAnyAwardItemOutOfUseCounts still finds it.
 */
#include "game/online/awards/AwardItemManager.h"

#include <algorithm>

#include "game/career/season/GoldenTackNotifComponent.h"
#include "game/data/player/UserDataManager.h"
#include "platform/Platform.h"

namespace {

// The user data must exist before this is called: neither pointer is checked.
User& Profile() { return *UserDataManager::Instance->userData; }

bool Holds(const User::List& names, AwardItem item) {
  return std::ranges::count(names, NameOf(item)) > 0;
}

int UsesLeft(AwardItem item) { return Profile().GetUseCountsForAwardItem(NameOf(item)); }

}  // namespace

std::string NameOf(AwardItem item) {
  // In the order of the enum, whose value is the index: GOLDEN_SADDLE is 1. A value beyond the
  // table makes at() throw.
  static constexpr std::array Names{"GOLDEN_WHIP", "GOLDEN_SADDLE", "GOLDEN_REINS"};
  return Names.at(static_cast<size_t>(item));
}

void AwardItemManager::UnlockAwardItem(AwardItem item) {
  Profile().UnlockAwardItem(NameOf(item));
  // Added to what is left: 3 uses become 28.
  Profile().UpdateAwardItemUseCount(NameOf(item), USE_COUNT_DEFAULT);
}

void AwardItemManager::EquipAwardItem(AwardItem item) { Profile().EquipAwardItem(NameOf(item)); }

void AwardItemManager::UnequipAwardItem(AwardItem item) {
  // Works on a copy and writes the whole list back; an item that is not in it changes nothing.
  User::List equipped = Profile().equippedAwardItems();
  std::erase(equipped, NameOf(item));
  Profile().SetEquippedAwardItems(equipped);
}

void AwardItemManager::EquipAllAwardItems() {
  for (const AwardItem item : AllItems) {
    if (IsAwardItemUnlocked(item)) EquipAwardItem(item);
  }
}

void AwardItemManager::UnequipAllAwardItems() { std::ranges::for_each(AllItems, UnequipAwardItem); }

bool AwardItemManager::IsAwardItemUnlocked(AwardItem item) {
  return Holds(Profile().unlockedAwardItems(), item);
}

bool AwardItemManager::IsAwardItemEquipped(AwardItem item) {
  return Holds(Profile().equippedAwardItems(), item);
}

bool AwardItemManager::IsAnyAwardItemUnlocked() {
  return std::ranges::any_of(AllItems, IsAwardItemUnlocked);
}

bool AwardItemManager::IsAnyAwardItemEquipped() {
  return std::ranges::any_of(AllItems, IsAwardItemEquipped);
}

bool AwardItemManager::IsAnyAwardItemOutOfUseCounts() {
  return std::ranges::any_of(
      AllItems, [](AwardItem item) { return IsAwardItemUnlocked(item) && UsesLeft(item) <= 0; });
}

void AwardItemManager::DeductUseCountsForEquippedAwardItems(int amount) {
  for (const AwardItem item : AllItems) {
    if (!IsAwardItemEquipped(item)) continue;
    Profile().UpdateAwardItemUseCount(NameOf(item), amount);
    // Tested after the change: with -1, a count of 1 goes to 0 and the item stays on, and the next
    // race takes it to -1 and off.
    if (UsesLeft(item) < 0) UnequipAwardItem(item);
  }
}

void AwardItemManager::DeleteStoredSettingsOfExpiredAwardNotifs() {
  auto& settings = platform::Current().Settings();
  for (const EnumName& location : EnumNames(GoldenTackNotifComponent::ScreenLocation{})) {
    if (settings.Has(location.name)) settings.Delete(location.name);
  }
}
