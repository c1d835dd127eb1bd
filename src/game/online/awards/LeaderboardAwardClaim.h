// Paying out the leaderboard prizes that the player has won: their cash and horseshoes go into the
// wallet first, and then the backend is told that they have been claimed. A claim can fail after
// the payment, and the awards then stay pending and come back, so the ids of those paid are kept
// until their claim has gone through: each is paid once however often it comes back.
//
// The ids are kept in the player's saved record, beside the wallet, and go into it in the same
// change that pays the wallet: whichever record is stored or read, it holds both or neither. An
// award is claimed only once the stored record holds its id. An id that memory loses before then
// went with a record that another replaced, such as the cloud's; that wallet was never paid it, so
// the award is not claimed and stays pending for it.
#pragma once

#include <functional>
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

  // Where earlier versions kept the ids paid and not yet claimed, as a JSON list of texts. They
  // still count as paid until their claim goes through; nothing new is written there.
  static constexpr std::string_view PaidAwardsSetting = "leaderboard.paidAwardIds";
  // How long a claim waits for the stored record to hold its payment.
  static constexpr float SaveWaitSeconds = 10;

  // The sums of the awards' "cash" and "premium", each held within the wallet's limit.
  static Totals GetPendingRewards(const AwardList& awards);
  // Pays what has not been paid yet, then claims all of them. Ids that `awards` no longer lists
  // have been claimed, and are forgotten. No list or an empty one fails with an empty reason, as
  // does a save that is held. Neither callback runs after `owner` has gone; the claim goes on.
  static void ClaimRewards(Owner owner, const std::optional<AwardList>& awards,
                           ClaimedCallback onClaimed, FailCallback onFail);
  // Those paid and not yet claimed: the player's, and those that an earlier version's setting
  // holds.
  static std::set<std::string> PaidAwardIds();

 private:
  static Routine ClaimOnceStored(AwardList awards, ClaimedCallback onClaimed, FailCallback onFail);
  static void ForgetClaimed(const std::set<std::string>& pending);
  static void ForgetPaid(const AwardList& claimed);
  static std::set<std::string> LegacyPaidAwardIds();
  static void StoreLegacyPaidAwardIds(const std::set<std::string>& ids);
};
