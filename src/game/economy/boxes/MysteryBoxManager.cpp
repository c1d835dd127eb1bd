/*
 * Turns table lines into box definitions, draws among them by weight, and decides when the crown
 * box may be claimed. The table is read on the first draw rather than at start-up, and its
 * definitions are shared by their drawers, so a caller that wants to mark a box copies it first. A
 * claim passes the checks of crowns and wait, rolls a class, draws a box of it and has the screen
 * manager open the popup. The claim takes no crowns itself; it keeps a weak reference to the box,
 * which blocks a second claim while the first box is alive.
 */
#include "game/economy/boxes/MysteryBoxManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/static/GameData.h"
#include "game/data/static/TextTable.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/Logger.h"
#include "game/ui/ScreenManager.h"

PLAIN_COMPONENT(MysteryBoxManager);

namespace {

constexpr int HudLevelRolls = 10;
// Rolls run from 0 to 9, so 9 is Gold, 7 and 8 are Silver, and 0 to 6 are Basic.
constexpr int GoldRoll = 9;
constexpr int SilverRoll = 7;
constexpr int RarityRolls = 100;
// Of the rolls 0 to 99, 0 to 9 raise the rarity by two, 10 to 34 by one, and the rest leave it as
// it is.
constexpr int TwoUpBelow = 10;
constexpr int OneUpBelow = 35;

User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

}  // namespace

void MysteryBoxManager::WDAwake() {
  Instance = this;
  mysteryBoxDefinitions.clear();
}

void MysteryBoxManager::WDStart() { _isTableWaiting = true; }

void MysteryBoxManager::LoadWhenFirstNeeded() {
  // The flag drops before the load, so a table that yields no boxes is not read again at each
  // draw. A list already filled is left alone, because loading appends to it.
  if (!std::exchange(_isTableWaiting, false) || !mysteryBoxDefinitions.empty()) return;
  LoadMysteryBoxData();
}

void MysteryBoxManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void MysteryBoxManager::LoadMysteryBoxData() {
  for (const std::string& line : TextTable::Lines(GameData::GetMysterBoxData())) {
    if (auto box = CreateMysteryBoxFromLine(line)) mysteryBoxDefinitions.push_back(std::move(box));
  }
}

std::shared_ptr<MysteryBox> MysteryBoxManager::CreateMysteryBoxFromLine(std::string_view line) {
  const auto rows = TextTable::Rows("MYSTERYBOX_DATA", line, FieldCount, TextTable::Separator,
                                    TextTable::EmptyLines::AreSkipped);
  if (rows.empty()) return nullptr;
  const TextTable::Row& fields = rows.front();
  auto box = std::make_shared<MysteryBox>();
  box->Id = fields[Id];
  box->Class = GetClassFromString(fields[ClassName]);
  box->Weight = Helpers::IntFromString(fields[Weight]);
  if (box->Weight <= 0) {
    Logger::Warning(fmt::format("The box {} has no weight, and is never drawn", box->Id));
    return nullptr;
  }
  const auto addCurrency = [&](CollectibleType type, const std::string& amount,
                               const std::string& sprite) {
    // An empty field means no such reward, while a written amount is added as it is read.
    if (amount.empty()) return;
    CollectibleReward reward(type, Helpers::IntFromString(amount));
    reward.Item.SpriteName = sprite;
    reward.Item.Class = box->Class;
    box->CollectibleRewards.push_back(std::move(reward));
  };
  addCurrency(CollectibleType::Cash, fields[Cash], fields[CashSprite]);
  addCurrency(CollectibleType::Premium, fields[Premium], fields[PremiumSprite]);
  if (!fields[Coat].empty() && PremiumHorseManager::Instance) {
    // The coat field only says whether there is a coat; its text is not used. The rarity and the
    // coat are settled here, once, so this definition holds the same coat each time it is drawn.
    const PremiumHorseRarity rarity =
        ConvertCollectibleClassToHorseRarity(box->Class, Random::Range(0, RarityRolls));
    if (auto coat = PremiumHorseManager::Instance->GetRandomHorseOfRarity(rarity, true)) {
      CollectibleReward reward(CollectibleType::HorseSkin, 1);
      reward.Item.Id = coat->id;
      reward.Item.SpriteName = coat->id;
      reward.Item.Class = box->Class;
      reward.Item.HorseSkin = std::move(coat);
      box->CollectibleRewards.push_back(std::move(reward));
    }
  }
  // A coat that was all the box held, with no coat of its rarity left to win.
  if (box->CollectibleRewards.empty()) return nullptr;
  return box;
}

std::shared_ptr<MysteryBox> MysteryBoxManager::GetBoxFromClass(CollectibleClass colclass) {
  LoadWhenFirstNeeded();
  std::vector<std::pair<int, std::shared_ptr<MysteryBox>>> totals;
  int total = 0;
  for (const auto& box : mysteryBoxDefinitions) {
    if (box->Class != colclass) continue;
    // Each box is stored with the running total of the weights so far. Weights 5, 3 and 2 give
    // totals 5, 8 and 10, and a roll of 6 picks the second box, the first whose total is above it.
    total += box->Weight;
    totals.emplace_back(total, box);
  }
  // HandOut refuses such an empty box, so a claim that draws one fails without leaving a mark.
  if (totals.empty()) return std::make_shared<MysteryBox>();
  const int roll = Random::Range(0, total);
  for (const auto& [runningTotal, box] : totals) {
    if (runningTotal > roll) {
      Logger::Info(
          fmt::format("[MysteryBox] Keno Ball Number is -> {}, returning {}", roll, box->Id));
      return box;
    }
  }
  return totals.back().second;
}

CollectibleClass MysteryBoxManager::GetHudMysteryBoxLevel() {
  const int roll = Random::Range(0, HudLevelRolls);
  if (roll >= GoldRoll) return CollectibleClass::Gold;
  if (roll >= SilverRoll) return CollectibleClass::Silver;
  return CollectibleClass::Basic;
}

int MysteryBoxManager::GetSecondsUntilCrownBoxAvailable() {
  const User* user = Player();
  if (!user) return -1;
  const double elapsed =
      (Wendrel::Utils::DateTime::Now() - user->lastCrownBoxClaimDate()).TotalSeconds();
  // A claim 23 hours old has 82800 seconds elapsed and 3600 left. Close to the end the rounding
  // can give 0 instead of -1, so callers must take both as no wait.
  if (elapsed >= CROWN_BOX_WAIT_SECONDS) return -1;
  return static_cast<int>(std::nearbyint(CROWN_BOX_WAIT_SECONDS - elapsed));
}

void MysteryBoxManager::ReduceMysteryBoxTimer(int secs) {
  if (User* user = Player()) {
    // Moving the last claim into the past shortens the wait: with 5000 seconds left, 3600 seconds
    // off leaves 1400.
    user->SetLastCrownBoxClaimDate(user->lastCrownBoxClaimDate().AddSeconds(-secs));
  }
}

bool MysteryBoxManager::IsCrownBoxClaimable() {
  const User* user = Player();
  return user && user->raceCrowns() >= MAX_CROWNS && GetSecondsUntilCrownBoxAvailable() <= 0;
}

bool MysteryBoxManager::ClaimCrownBox() {
  if (!Instance || !IsCrownBoxClaimable() || !_crownBoxOut.expired()) return false;
  const auto definition = Instance->GetBoxFromClass(GetHudMysteryBoxLevel());
  // The mark belongs to this hand-out, not to the definition that others draw too.
  auto crownBox = std::make_shared<MysteryBox>(*definition);
  crownBox->IsCrownBox = true;
  // The box is remembered only after its popup was asked for, so a refused hand-out does not block
  // the next try.
  if (!HandOut(crownBox)) return false;
  _crownBoxOut = crownBox;
  return true;
}

bool MysteryBoxManager::HandOut(const std::shared_ptr<MysteryBox>& box) {
  if (!box || box->CollectibleRewards.empty()) {
    Logger::Warning("An empty mystery box is not handed out");
    return false;
  }
  if (!ScreenManager::Instance) return false;
  ScreenManager::Instance->CreateMysteryBoxPopup(box);
  return true;
}

// Case does not matter, and a name that is not known counts as Basic.
CollectibleClass MysteryBoxManager::GetClassFromString(std::string_view str) {
  const std::string name = engine::ToLowerAscii(str);
  if (name == "silver") return CollectibleClass::Silver;
  if (name == "gold") return CollectibleClass::Gold;
  if (name == "platinum") return CollectibleClass::Platinum;
  if (name == "legendary") return CollectibleClass::Legendary;
  return CollectibleClass::Basic;
}

PremiumHorseRarity MysteryBoxManager::ConvertCollectibleClassToHorseRarity(
    CollectibleClass colClass, int roll) {
  // The class number serves as the rarity number, so the two enums must keep matching orders.
  // Class number 1 with a roll of 20 gives rarity number 2.
  const int base = static_cast<int>(colClass);
  if (base < 0 || base > static_cast<int>(CollectibleClass::Legendary)) {
    return PremiumHorseRarity::VERY_COMMON;
  }
  const int step = roll < TwoUpBelow ? 2 : roll < OneUpBelow ? 1 : 0;
  return static_cast<PremiumHorseRarity>(base + step);
}
