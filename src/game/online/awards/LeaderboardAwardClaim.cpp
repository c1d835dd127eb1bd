#include "game/online/awards/LeaderboardAwardClaim.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/data/player/ResourceManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PersistentData.h"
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

// Adds without passing the wallet's limit, whatever the amounts.
int AddWithin(int sum, int64_t amount) {
  const int64_t limit = WDUtils::MaxINT();
  return static_cast<int>(
      std::clamp<int64_t>(sum + std::clamp<int64_t>(amount, 0, limit), 0, limit));
}

// It changes whenever a new save record is stored.
std::string StoredSaveHash() {
  try {
    return platform::Current()
        .Sync()
        .OpenOrCreateDataset(CognitoStorageStrategy::DataSetName)
        ->Get(CognitoStorageStrategy::HashKey)
        .value_or("");
  } catch (const std::exception& e) {
    logger.Warning(e.what());
    return "";
  }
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
  if (!awards || awards->empty()) return fail("");
  if (PersistentData::AreSavesHeld() || !AWSManager::Instance) return fail(HeldReason);

  // An award that the list holds twice counts once.
  AwardList distinct;
  std::set<std::string> seen;
  for (const AwardsInterface::Award& award : *awards) {
    if (seen.insert(award.id).second) distinct.push_back(award);
  }

  SettleStoredPayments();
  // Ids that are no longer pending were claimed by a try whose answer never came.
  std::set<std::string> paid = PaidAwardIds();
  const size_t before = paid.size();
  std::erase_if(paid, [&](const std::string& id) { return !seen.contains(id); });
  if (paid.size() != before) StorePaidAwardIds(paid);

  AwardList unpaid;
  for (const AwardsInterface::Award& award : distinct) {
    if (!IsPaid(award.id)) unpaid.push_back(award);
  }
  const Totals toPay = GetPendingRewards(unpaid);
  if (toPay.cash > 0) {
    ResourceManager::Instance->AddCash(toPay.cash, ResourceManager::Category::Leaderboard, Source);
  }
  if (toPay.premium > 0) {
    ResourceManager::Instance->AddPremium(toPay.premium, ResourceManager::Category::Leaderboard,
                                          Source);
  }
  if (toPay.cash > 0 || toPay.premium > 0) {
    PersistentData::SetDirty(true);
    const std::string hash = StoredSaveHash();
    for (const AwardsInterface::Award& award : unpaid) {
      _awaitingSave.emplace(
          award.id, Awaiting{hash, AWSManager::Instance->GetCognitoId(), AWSManager::Instance});
    }
  } else if (!unpaid.empty()) {
    // Nothing went into the wallet, so there is no record to wait for.
    for (const AwardsInterface::Award& award : unpaid) paid.insert(award.id);
    StorePaidAwardIds(paid);
  }
  AWSManager::Instance->StartRoutine(ClaimOnceStored(
      distinct, GetPendingRewards(distinct),
      [owner, onClaimed](const Totals& totals, const AwardList& claimed) {
        if (owner && onClaimed) onClaimed(totals, claimed);
      },
      fail));
}

Routine LeaderboardAwardClaim::ClaimOnceStored(AwardList awards, Totals totals,
                                               ClaimedCallback onClaimed, FailCallback onFail) {
  const auto isAwaiting = [&] {
    return std::ranges::any_of(awards,
                               [](const auto& award) { return _awaitingSave.contains(award.id); });
  };
  float waited = 0;
  for (SettleStoredPayments(); isAwaiting(); SettleStoredPayments()) {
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
      [totals, onClaimed](const AwardList& claimed) {
        std::set<std::string> paid = PaidAwardIds();
        for (const AwardsInterface::Award& award : claimed) paid.erase(award.id);
        StorePaidAwardIds(paid);
        onClaimed(totals, claimed);
      },
      onFail);
}

bool LeaderboardAwardClaim::IsPaid(const std::string& id) {
  const auto awaiting = _awaitingSave.find(id);
  if (awaiting != _awaitingSave.end() && awaiting->second.run) return true;
  return PaidAwardIds().contains(id);
}

void LeaderboardAwardClaim::SettleStoredPayments() {
  if (_awaitingSave.empty()) return;
  const std::string hash = StoredSaveHash();
  const std::string userId = AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : "";
  std::set<std::string> paid = PaidAwardIds();
  const size_t before = paid.size();
  std::erase_if(_awaitingSave, [&](const auto& entry) {
    const auto& [id, awaiting] = entry;
    // Paid in a run that has ended, or to another player.
    if (!awaiting.run || awaiting.userId != userId) return true;
    if (hash == awaiting.hash) return false;
    paid.insert(id);
    return true;
  });
  if (paid.size() == before) return;
  StorePaidAwardIds(paid);
  // At once, so that the setting follows the stored wallet as closely as it can.
  platform::Current().Settings().Save();
}

std::set<std::string> LeaderboardAwardClaim::PaidAwardIds() {
  const std::string stored = platform::Current().Settings().GetString(PaidAwardsSetting, "[]");
  std::set<std::string> ids;
  try {
    for (const auto& id : nlohmann::json::parse(stored)) ids.insert(id.get<std::string>());
  } catch (const std::exception& e) {
    logger.Error("The paid awards could not be read");
    logger.HandledException(e);
  }
  return ids;
}

void LeaderboardAwardClaim::StorePaidAwardIds(const std::set<std::string>& ids) {
  auto& settings = platform::Current().Settings();
  if (ids.empty()) return settings.Delete(PaidAwardsSetting);
  settings.SetString(PaidAwardsSetting, nlohmann::json(ids).dump());
}
