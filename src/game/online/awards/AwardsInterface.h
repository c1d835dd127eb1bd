// The prizes that the player has won and not yet claimed, such as the places of an ended
// leaderboard week, and the claim of those that the game has paid out. The last answer that held
// any award is kept for ten minutes of the game's clock, for this run and this player only, and a
// claim drops it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Engine.h"
#include "game/foundation/core/DateTime.h"
#include "game/online/awards/Award.h"

namespace Wendrel::WebServices {

class AwardsInterface {
 public:
  using Award = Awards::Award;
  using AwardList = std::vector<Award>;
  // No list: the request failed.
  using CheckCallback = std::function<void(const std::optional<AwardList>& awards)>;
  using ClaimedCallback = std::function<void(const AwardList& awards)>;
  using ClaimFailedCallback = std::function<void(const std::string& reason)>;

  struct AwardsCached {
    Utils::DateTime date;
    AwardList awards;    // All of the answer, of every type.
    std::string userId;  // Whose awards they are.
  };

  static constexpr std::string_view LeaderboardAwardType = "leaderboard";
  static constexpr double CacheMinutes = 10;

  // Those of `awardType` that are pending. Nothing answers after `owner` has gone.
  static void CheckForAwards(Owner owner, std::string_view awardType, CheckCallback onCheckComplete,
                             bool force);
  // Those of `awardType`, in their order, at once.
  static void ParseAwards(std::string_view awardType, const AwardList& awards,
                          const CheckCallback& onCheckComplete);
  // Claims them by id. `onSuccess` gets the same list.
  static void MarkAwardsClaimed(Owner owner, const AwardList& awardList, ClaimedCallback onSuccess,
                                ClaimFailedCallback onFail);

 private:
  static inline std::optional<AwardsCached> _localCache;
};

}  // namespace Wendrel::WebServices
