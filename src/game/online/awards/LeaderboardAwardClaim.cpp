/*
 * Pays pending leaderboard awards into the wallet and claims them from the backend without paying
 * one twice. ClaimRewards drops repeats, forgets settled ids, pays what is unpaid and starts
 * ClaimOnceStored, which polls each frame until the stored record shows the payment and then calls
 * MarkAwardsClaimed. The paid ids link these steps: they are added with the payment, checked
 * before a later one, and removed by ForgetPaid or ForgetClaimed.
 */
#include "game/online/awards/LeaderboardAwardClaim.h"

#include <algorithm>

#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/RecordJson.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"
#include "platform/Platform.h"

namespace {

using Wendrel::WebServices::AwardsInterface;
using PersistentData = Stallory::Storage::PersistentData;
using Stallory::Storage::CognitoStorageStrategy;

Wendrel::Logger logger("LeaderboardAwardClaim");

constexpr std::string_view Source = "winner";
const std::string HeldReason = "the save is held";
const std::string UnstoredReason = "the save was not stored";
const std::string ReplacedReason = "the save was replaced";

User* Player() {
  return UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;
}

bool IsPaidTo(const User& user, const std::string& id) {
  return std::ranges::find(user.paidLeaderboardAwardIds(), id) !=
         user.paidLeaderboardAwardIds().end();
}

// Adds without passing the wallet's limit, whatever the amounts.
int AddWithin(int sum, int64_t amount) {
  const int64_t limit = WDUtils::MaxINT();
  // The inner clamp turns a negative amount into 0 and, with the sum in 64 bits, keeps the
  // addition from overflowing. Were the limit 1000, 900 plus 300 would give 1000.
  return static_cast<int>(
      std::clamp<int64_t>(sum + std::clamp<int64_t>(amount, 0, limit), 0, limit));
}

// The awards that the stored record's wallet has been paid.
std::set<std::string> StoredPaidIds() {
  const auto record = CognitoStorageStrategy::StoredRecord();
  if (!record || !record->user || !record->user->paidLeaderboardAwardIds) return {};
  return {record->user->paidLeaderboardAwardIds->begin(),
          record->user->paidLeaderboardAwardIds->end()};
}

}  // namespace

LeaderboardAwardClaim::Totals LeaderboardAwardClaim::GetPendingRewards(const AwardList& awards) {
  Totals totals;
  for (const AwardsInterface::Award& award : awards) {
    totals.cash = AddWithin(totals.cash, award.AmountOf(ResourceManager::Currency::Cash));
    totals.premium = AddWithin(totals.premium, award.AmountOf(ResourceManager::Currency::Premium));
  }
  return totals;
}

void LeaderboardAwardClaim::ClaimRewards(Owner owner, const std::optional<AwardList>& awards,
                                         ClaimedCallback onClaimed, FailCallback onFail) {
  const FailCallback fail = [owner, onFail](const std::string& reason) {
    if (owner && onFail) onFail(reason);
  };
  // A failed request says nothing about what is pending, so no kept id is forgotten for it.
  if (!awards) return fail("");
  // An award that the list holds twice counts once.
  AwardList distinct;
  std::set<std::string> listed;
  for (const AwardsInterface::Award& award : *awards) {
    if (listed.insert(award.id).second) distinct.push_back(award);
  }
  // Ids that are no longer pending were claimed by a try whose answer never came.
  ForgetClaimed(listed);
  // Tested after ForgetClaimed, because an empty answer means that nothing is pending and the kept
  // ids can go.
  if (distinct.empty()) return fail("");
  User* user = Player();
  // Checked before anything is paid, so a refusal here leaves the wallet as it was and the awards
  // pending.
  if (PersistentData::AreSavesHeld() || !AWSManager::Instance || !user ||
      !ResourceManager::Instance) {
    return fail(HeldReason);
  }

  const std::set<std::string> legacy = LegacyPaidAwardIds();
  AwardList unpaid;
  for (const AwardsInterface::Award& award : distinct) {
    if (legacy.contains(award.id) || IsPaidTo(*user, award.id)) continue;
    unpaid.push_back(award);
    user->AddPaidLeaderboardAwardId(award.id);
  }
  // No save comes between the ids and the payment: a record holds both or neither.
  const Totals toPay = GetPendingRewards(unpaid);
  // Only the unpaid awards count here, while the callback gets the totals of all that were
  // claimed: of 500, 300 and 200 cash with the 300 paid earlier, this adds 700 and the callback
  // reports 1000.
  if (toPay.cash > 0) {
    ResourceManager::Instance->AddCash(toPay.cash, ResourceManager::Category::Leaderboard, Source);
  }
  if (toPay.premium > 0) {
    ResourceManager::Instance->AddPremium(toPay.premium, ResourceManager::Category::Leaderboard,
                                          Source);
  }
  if (!unpaid.empty()) PersistentData::SetDirty(true);
  // Runs on AWSManager, not on `owner`, and takes the awards paid earlier as well, since their
  // claim is still outstanding.
  AWSManager::Instance->StartRoutine(ClaimOnceStored(
      distinct,
      [owner, onClaimed](const Totals& totals, const AwardList& claimed) {
        if (owner && onClaimed) onClaimed(totals, claimed);
      },
      fail));
}

// A coroutine that outlives the call that started it, so it takes its arguments by value.
Routine LeaderboardAwardClaim::ClaimOnceStored(AwardList awards, ClaimedCallback onClaimed,
                                               FailCallback onFail) {
  // Nothing new goes into the setting, so it is read once.
  const std::set<std::string> legacy = LegacyPaidAwardIds();
  std::string seenHash;
  std::set<std::string> stored;
  float waited = 0;
  while (true) {
    // Ids that memory no longer holds went with a record that another replaced: that wallet was
    // never paid them, so they stay pending for it.
    const User* user = Player();
    // Checked again each frame, since the record in memory can be replaced while the routine
    // waits.
    std::erase_if(awards, [&](const AwardsInterface::Award& award) {
      return !legacy.contains(award.id) && !(user && IsPaidTo(*user, award.id));
    });
    if (awards.empty()) {
      logger.Warning("The prizes' payment went with a save that another replaced");
      onFail(ReplacedReason);
      co_return;
    }
    // The record is read again only when its hash changes, not on every frame.
    if (std::string hash = CognitoStorageStrategy::StoredHash(); hash != seenHash) {
      seenHash = std::move(hash);
      stored = StoredPaidIds();
    }
    // One award that is not stored holds back the whole list. Legacy ids are exempt because they
    // are kept in the settings and need not be in the record.
    const bool isStored = std::ranges::all_of(awards, [&](const AwardsInterface::Award& award) {
      return legacy.contains(award.id) || stored.contains(award.id);
    });
    if (isStored) break;
    // Giving up leaves the ids in place, so a later try finds them paid and only claims them.
    if (waited >= SaveWaitSeconds) {
      logger.Warning("The prizes' payment has not been stored yet");
      onFail(UnstoredReason);
      co_return;
    }
    co_await NextFrame();
    waited += Time::RealDelta;
  }
  AwardsInterface::MarkAwardsClaimed(
      AWSManager::Instance, awards,
      [onClaimed](const AwardList& claimed) {
        // Done first, so that PaidAwardIds no longer lists them when onClaimed runs. A failed
        // claim skips this and leaves the ids for the next try.
        ForgetPaid(claimed);
        onClaimed(GetPendingRewards(claimed), claimed);
      },
      onFail);
}

void LeaderboardAwardClaim::ForgetClaimed(const std::set<std::string>& pending) {
  if (User* user = Player()) {
    // A copy, because the loop removes ids from the list it came from. With a, b and c kept and
    // only b pending, a and c go.
    const User::List paid = user->paidLeaderboardAwardIds();
    for (const std::string& id : paid) {
      if (!pending.contains(id)) user->RemovePaidLeaderboardAwardId(id);
    }
  }
  std::set<std::string> legacy = LegacyPaidAwardIds();
  if (std::erase_if(legacy, [&](const std::string& id) { return !pending.contains(id); }) > 0) {
    StoreLegacyPaidAwardIds(legacy);
  }
}

void LeaderboardAwardClaim::ForgetPaid(const AwardList& claimed) {
  User* user = Player();
  std::set<std::string> legacy = LegacyPaidAwardIds();
  const size_t before = legacy.size();
  for (const AwardsInterface::Award& award : claimed) {
    if (user) user->RemovePaidLeaderboardAwardId(award.id);
    legacy.erase(award.id);
  }
  if (legacy.size() != before) StoreLegacyPaidAwardIds(legacy);
}

std::set<std::string> LeaderboardAwardClaim::PaidAwardIds() {
  std::set<std::string> ids = LegacyPaidAwardIds();
  // Without a player only the legacy ids are returned.
  if (const User* user = Player()) {
    ids.insert(user->paidLeaderboardAwardIds().begin(), user->paidLeaderboardAwardIds().end());
  }
  return ids;
}

std::set<std::string> LeaderboardAwardClaim::LegacyPaidAwardIds() {
  return platform::Current().Settings().GetStringSet(PaidAwardsSetting);
}

void LeaderboardAwardClaim::StoreLegacyPaidAwardIds(const std::set<std::string>& ids) {
  platform::Current().Settings().SetStringSet(PaidAwardsSetting, ids);
}
