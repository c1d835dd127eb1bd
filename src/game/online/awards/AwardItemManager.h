// The golden tack that the race season awards. Each piece has a stock of uses, of which a race
// takes one while the piece is equipped. All of it is kept in the player's profile.
#pragma once

#include <array>
#include <string>

enum class AwardItem { GOLDEN_WHIP, GOLDEN_SADDLE, GOLDEN_REINS };

// As the profile stores it: "GOLDEN_WHIP".
std::string NameOf(AwardItem item);

class AwardItemManager {
 public:
  static constexpr int USE_COUNT_DEFAULT = 25;
  static constexpr std::array AllItems{AwardItem::GOLDEN_WHIP, AwardItem::GOLDEN_SADDLE,
                                       AwardItem::GOLDEN_REINS};

  // Each time, it adds a full stock of uses.
  static void UnlockAwardItem(AwardItem item);
  static void EquipAwardItem(AwardItem item);
  static void UnequipAwardItem(AwardItem item);
  // Those that are unlocked.
  static void EquipAllAwardItems();
  static void UnequipAllAwardItems();

  static bool IsAwardItemUnlocked(AwardItem item);
  static bool IsAwardItemEquipped(AwardItem item);
  static bool IsAnyAwardItemUnlocked();
  static bool IsAnyAwardItemEquipped();
  static bool IsAnyAwardItemOutOfUseCounts();

  // `amount` is added, so a race passes -1. An item comes off once its count is below 0.
  static void DeductUseCountsForEquippedAwardItems(int amount);
  // Lets the out-of-uses badge show again everywhere.
  static void DeleteStoredSettingsOfExpiredAwardNotifs();
};
