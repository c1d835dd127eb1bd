// The wheel's two lists of 14 prizes, free and premium, read from the remote configuration at start
// and again with every download. A list that is missing or of another length keeps the one before.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/economy/wheel/DynamicPrize.h"
#include "game/foundation/core/WDBehaviour.h"

namespace PrizeWheel {

class DynamicPrizeDataManager : public WDBehaviour {
 public:
  static inline Ref<DynamicPrizeDataManager> Instance;
  static void Describe(Schema<DynamicPrizeDataManager>& schema);

  static constexpr int PrizeCount = 14;
  static constexpr std::string_view ConfigKey = "wheel_prizes";
  static constexpr std::string_view FreeListName = "free_prizes";
  static constexpr std::string_view PremiumListName = "premium_prizes";

  // The run's one manager, added to the start-up object when it is not there yet.
  static Ref<DynamicPrizeDataManager> Ensure();

  // Null until a valid list has been read.
  const std::optional<std::vector<DynamicPrize>>& GetFreePrizes() const { return freePrizes; }
  const std::optional<std::vector<DynamicPrize>>& GetPremiumPrizes() const { return premiumPrizes; }

  // The index drawn by weight, or -1 without a list or a prize that holds the roll.
  static int GetRandomPrizeIndex(const std::optional<std::vector<DynamicPrize>>& prizeList);
  static CollectibleReward GetAwardFromPrize(const DynamicPrize& prize);
  // Gives each prize its share of the draw and its reward, in order.
  static void ComputeRanges(std::vector<DynamicPrize>& prizes);

  // The configuration's whole object, which holds "wheel_prizes" or not.
  void ReadConfiguration(const JsonView& dynamicData);

  std::optional<std::vector<DynamicPrize>> freePrizes;
  std::optional<std::vector<DynamicPrize>> premiumPrizes;

 private:
  void WDAwake() override;
  void OnDestroy() override;
  static std::vector<DynamicPrize> ParseList(const JsonView& list);
  static void UpdateList(const JsonView& lists, std::string_view name,
                         std::optional<std::vector<DynamicPrize>>& into);
};

}  // namespace PrizeWheel
