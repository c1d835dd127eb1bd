// The mystery boxes: their definitions from the static table MYSTERYBOX_DATA, the weighted draw of
// a box of a class, the class of the crown box, and the crown box's day-long wait. Ten race crowns
// and the end of the wait earn the crown box; the daily bonus race and the race season give boxes
// of their own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/data/static/MysteryBox.h"
#include "game/foundation/core/WDBehaviour.h"

class MysteryBoxManager : public WDBehaviour {
 public:
  static inline Ref<MysteryBoxManager> Instance;
  static inline int MAX_CROWNS = 10;
  static constexpr double CROWN_BOX_WAIT_SECONDS = 24 * 3600;
  // The table's fields.
  enum Field { Id, ClassName, Cash, CashSprite, Premium, PremiumSprite, Weight, Unused, Coat };
  static constexpr size_t FieldCount = 9;

  // Reads the table; the coats that its lines promise are drawn then too.
  void LoadMysteryBoxData();
  // Null for a line that is no box: too few fields, a weight of 0 or less, or nothing inside.
  static std::shared_ptr<MysteryBox> CreateMysteryBoxFromLine(std::string_view line);

  // A definition of the class, by weight; shared by all who draw it. A class without any gives a
  // new empty box.
  std::shared_ptr<MysteryBox> GetBoxFromClass(CollectibleClass colclass);
  // One in ten Gold, two Silver, the rest Basic.
  static CollectibleClass GetHudMysteryBoxLevel();
  // The daily bonus race's box.
  std::shared_ptr<MysteryBox> GetProgressiveBonusBoxForUser() {
    return GetBoxFromClass(CollectibleClass::Silver);
  }

  // The seconds left of the day since the last claim, or -1 once the box may be claimed.
  static int GetSecondsUntilCrownBoxAvailable();
  static void ReduceMysteryBoxTimer(int secs);
  // Ten crowns and no wait left.
  static bool IsCrownBoxClaimable();
  // The crown box of the HUD or the speed-up popup: a box of the rolled class, marked as the crown
  // box for this hand-out alone, in its popup. Refused, and answers false, unless it is claimable
  // and no crown box is still out unopened.
  static bool ClaimCrownBox();
  // Opens the popup of a box that holds something; answers false for an empty one.
  static bool HandOut(const std::shared_ptr<MysteryBox>& box);

  static CollectibleClass GetClassFromString(std::string_view str);
  // The rarity of a box's coat, from a roll of 0 to 99.
  static PremiumHorseRarity ConvertCollectibleClassToHorseRarity(CollectibleClass colClass,
                                                                 int roll);

  std::vector<std::shared_ptr<MysteryBox>> mysteryBoxDefinitions;

 private:
  void WDAwake() override;
  void WDStart() override;
  void OnDestroy() override;
  // The table is read when a box is first drawn, so that its draws of coats come after those of
  // start-up, which then replays as before.
  void LoadWhenFirstNeeded();

  bool _isTableWaiting = false;
  // The crown box handed out last, while its popup holds it. Its crowns are taken only when it is
  // opened, so until then it stands in the way of another.
  static inline std::weak_ptr<MysteryBox> _crownBoxOut;
};
