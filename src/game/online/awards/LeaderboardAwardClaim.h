// Paying out the leaderboard prizes that the player has won: their cash and horseshoes go into the
// wallet first, and then the backend is told that they have been claimed. A claim can fail after
// the payment, and the awards then stay pending and come back, so the ids of those paid are kept
// in a stored setting until their claim has gone through: each is paid once however often it
// comes back.
//
// The setting must not get ahead of the wallet, which is stored with the player's save record, nor
// lag far behind it. So a paid id waits in memory until a save record made after the payment has
// been stored, goes into the setting at once then, and only then is the award claimed. A run that
// ends before the record is stored leaves the award unpaid in both.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/online/awards/AwardsInterface.h"

class LeaderboardAwardClaim {
 public:
  using AwardList = Wendrel::WebServices::AwardsInterface::AwardList;

  struct Totals {
    int cash = 0;
    int premium = 0;
  };
  // The totals of all the claimed awards, those paid by an earlier try included.
  using ClaimedCallback = std::function<void(const Totals& totals, const AwardList& awards)>;
  using FailCallback = std::function<void(const std::string& reason)>;

  // The ids as a JSON list of texts.
  static constexpr std::string_view PaidAwardsSetting = "leaderboard.paidAwardIds";
  // How long a claim waits for the save record that holds its payment.
  static constexpr float SaveWaitSeconds = 10;

  // The sums of the awards' "cash" and "premium", each held within the wallet's limit.
  static Totals GetPendingRewards(const AwardList& awards);
  // Pays what has not been paid yet, then claims all of them. No list or an empty one fails with
  // an empty reason, as does a save that is held. Neither callback runs after `owner` has gone;
  // the claim goes on.
  static void ClaimRewards(Owner owner, const std::optional<AwardList>& awards,
                           ClaimedCallback onClaimed, FailCallback onFail);
  // Those paid and not yet claimed, as the setting has them.
  static std::set<std::string> PaidAwardIds();

 private:
  static Routine ClaimOnceStored(AwardList awards, Totals totals, ClaimedCallback onClaimed,
                                 FailCallback onFail);
  static bool IsPaid(const std::string& id);
  // Moves the ids whose payment a stored record now holds into the setting.
  static void SettleStoredPayments();
  static void StorePaidAwardIds(const std::set<std::string>& ids);

  struct Awaiting {
    std::string hash;  // The stored record's at the moment of the payment.
    std::string userId;
    Ref<const Referable> run;  // Gone with the run in which it was paid.
  };

  // Paid in this run and not yet in a stored record, by id.
  static inline std::map<std::string, Awaiting> _awaitingSave;
};
