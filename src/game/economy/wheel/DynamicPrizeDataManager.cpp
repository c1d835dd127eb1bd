/*
 * Reads the wheel's prize lists from the dynamic data and draws prizes from them by weight.
 * WDAwake reads the data at hand and subscribes to later downloads, and both go through
 * ReadConfiguration. From there UpdateList has each list parsed, checks its length and has
 * ComputeRanges lay the prizes' weights end to end. GetRandomPrizeIndex relies on those ranges, so
 * it needs a list that has been through ComputeRanges.
 */
#include "game/economy/wheel/DynamicPrizeDataManager.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/core/Logger.h"

namespace PrizeWheel {

PLAIN_COMPONENT(DynamicPrizeDataManager);
void DynamicPrizeDataManager::Describe(Schema<DynamicPrizeDataManager>& /*schema*/) {}

namespace {

constexpr std::string_view StartUpObjectName = "Bootstrap";

DynamicPrizeType ReadType(const JsonView& value) {
  std::optional<DynamicPrizeType> type;
  if (value.IsNumber()) {
    type = DynamicPrizeTypeFrom(value.As<int>());
  } else if (value.IsString()) {
    type = DynamicPrizeTypeFrom(value.As<std::string>());
  }
  // Thrown rather than skipped, so one unknown type makes ReadConfiguration drop the whole update.
  if (!type) throw std::invalid_argument(value.Where() + ": not a prize type");
  return *type;
}

}  // namespace

Ref<DynamicPrizeDataManager> DynamicPrizeDataManager::Ensure() {
  if (Instance) return Instance;
  // The manager joins the start-up object if there is one; otherwise it gets a holder of its own
  // that outlives scene loads.
  Ref<Object> holder = FindObject(StartUpObjectName);
  if (!holder) {
    holder = Object::Create("DynamicPrizeData");
    holder->KeepAcrossLoads();
  }
  return holder->Add<DynamicPrizeDataManager>();
}

void DynamicPrizeDataManager::WDAwake() {
  Instance = this;
  ReadConfiguration(WDDynamicData::GetDynamicData());
  WDDynamicData::OnDataDownloaded.Subscribe(
      this, [this](const JsonView& dynamicData) { ReadConfiguration(dynamicData); });
}

void DynamicPrizeDataManager::OnDestroy() {
  // The subscribed callback captures this, so it must not outlast the component.
  WDDynamicData::OnDataDownloaded.Unsubscribe(this);
  // Cleared only if it still points here, so that destroying one manager does not drop another
  // that has taken its place.
  if (Instance.Get() == this) Instance = nullptr;
}

void DynamicPrizeDataManager::ReadConfiguration(const JsonView& dynamicData) {
  if (!dynamicData.IsObject() || !dynamicData.Has(ConfigKey)) {
    Logger::Warning("No wheel_prizes found in OnDataDownloaded");
    return;
  }
  try {
    const JsonView lists = dynamicData[ConfigKey];
    // Both are parsed before either is taken, so that a broken file changes nothing.
    std::optional<std::vector<DynamicPrize>> newFree = freePrizes;
    std::optional<std::vector<DynamicPrize>> newPremium = premiumPrizes;
    // The copies start as the current lists, so a list that UpdateList passes over keeps its old
    // prizes while the other is still replaced. An exception from either one leaves both as they
    // were.
    UpdateList(lists, FreeListName, newFree);
    UpdateList(lists, PremiumListName, newPremium);
    freePrizes = std::move(newFree);
    premiumPrizes = std::move(newPremium);
  } catch (const std::exception& e) {
    Logger::Exception(e);
  }
}

void DynamicPrizeDataManager::UpdateList(const JsonView& lists, std::string_view name,
                                         std::optional<std::vector<DynamicPrize>>& into) {
  if (!lists.IsObject()) throw std::invalid_argument(lists.Where() + ": not an object");
  if (!lists.Has(name)) {
    Logger::Warning("No " + std::string(name) + " found in prize dictionary");
    return;
  }
  std::vector<DynamicPrize> prizes = ParseList(lists[name]);
  // A wrong length is logged, not thrown, so it costs only this list its update.
  if (prizes.size() != PrizeCount) {
    Logger::Error(name == FreeListName ? "MUST HAVE 14 FREE PRIZES!"
                                       : "MUST HAVE 14 PREMIUM PRIZES!");
    return;
  }
  ComputeRanges(prizes);
  into = std::move(prizes);
}

std::vector<DynamicPrize> DynamicPrizeDataManager::ParseList(const JsonView& list) {
  if (!list.IsArray()) throw std::invalid_argument(list.Where() + ": not a list");
  std::vector<DynamicPrize> prizes;
  for (const JsonView& entry : list.Elements()) {
    DynamicPrize prize;
    prize.Type = ReadType(entry["Type"]);
    prize.amount = entry.Get<int>("amount");
    prize.rarity = entry.Get<int>("rarity");
    // A negative weight would move the running sum backwards and make the ranges overlap.
    if (prize.rarity < 0) throw std::invalid_argument(entry.Where() + ": a negative rarity");
    prizes.push_back(prize);
  }
  return prizes;
}

// Each range starts where the one before ended, both ends included. Weights 5, 0 and 10 give 0 to
// 4, 5 to 4 and 5 to 14; the empty middle range can match no roll, so a prize of weight 0 is never
// drawn.
void DynamicPrizeDataManager::ComputeRanges(std::vector<DynamicPrize>& prizes) {
  int sum = 0;
  for (DynamicPrize& prize : prizes) {
    prize.rarityRangeStart = sum;
    sum += prize.rarity;
    prize.rarityRangeEnd = sum - 1;
    prize.AttachedReward = GetAwardFromPrize(prize);
  }
}

int DynamicPrizeDataManager::GetRandomPrizeIndex(
    const std::optional<std::vector<DynamicPrize>>& prizeList) {
  if (prizeList && !prizeList->empty()) {
    // The last range's end is the sum of the weights less one. It is -1 when all weights are 0,
    // and then there is nothing to draw.
    const int last = prizeList->back().rarityRangeEnd;
    if (last >= 0) {
      const int roll = Random::Range(0, last + 1);
      Logger::Info("Rolled " + std::to_string(roll) + " in range of [0, " + std::to_string(last) +
                   "]");
      for (size_t i = 0; i < prizeList->size(); ++i) {
        const DynamicPrize& prize = (*prizeList)[i];
        // With the ranges 0 to 4, 5 to 4 and 5 to 14, a roll of 7 passes the first two and returns
        // index 2.
        if (roll >= prize.rarityRangeStart && roll <= prize.rarityRangeEnd)
          return static_cast<int>(i);
      }
    }
  }
  Logger::Warning("Oh no, no prize found!");
  return -1;
}

// Maps the configuration's prize type to the game's CollectibleType and carries the amount over
// unchanged.
CollectibleReward DynamicPrizeDataManager::GetAwardFromPrize(const DynamicPrize& prize) {
  CollectibleType type = CollectibleType::Cash;
  switch (prize.Type) {
    case DynamicPrizeType::cash:
      type = CollectibleType::Cash;
      break;
    case DynamicPrizeType::premium:
      type = CollectibleType::Premium;
      break;
    case DynamicPrizeType::seasonal:
      type = CollectibleType::Seasonal;
      break;
    case DynamicPrizeType::horseskin:
      type = CollectibleType::HorseSkin;
      break;
  }
  return CollectibleReward(type, prize.amount);
}

}  // namespace PrizeWheel
