/*
 * Keeps the player's profile and the active mission in step with play: game time grows on each
 * update, a completed mission is counted and paid, and a new bonus day resets the daily values.
 * WDAwake creates the profile and the other methods use it without a null check, so it must run
 * first. The new-day work hangs on the storage's synchronise event, which WDStart subscribes to.
 */
#include "game/data/player/UserDataManager.h"

#include <climits>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "platform/Platform.h"

namespace {

// An hour short, so that a player who comes at the same time each day never finds it too early.
constexpr TimeSpan DayLength = std::chrono::hours(23);
// 24 hours, one more than DayLength, so by the time the reminder is due the bonus can already be
// had.
constexpr double DailyBonusReminderSeconds = 86400;

// Stops at INT_MAX, since adding one more would overflow a signed int, which is undefined.
int OneMore(int count) { return count < INT_MAX ? count + 1 : count; }

const Mission& Require(const std::shared_ptr<Mission>& mission) {
  if (!mission) throw std::logic_error("there is no active mission");
  return *mission;
}

// A non-zero bet replaces the mission's own reward. With a bet of 500 on a mission that offers
// cash, only the wager's winnings are paid; with a bet of 0 the reward is paid by its currency. A
// currency other than these two pays nothing here.
void PayOut(const Mission& mission) {
  ResourceManager& wallet = *ResourceManager::Instance;
  const auto category = ResourceManager::Category::RaceWin;
  if (mission.wager && mission.wager->BetAmount != 0) {
    wallet.AddCash(mission.GetWagerWinnings(), category,
                   fmt::format("Stakes_R{}L{}", mission.region, mission.idx));
  } else if (mission.currency == CollectibleType::Cash) {
    wallet.AddCash(mission.reward, category, mission.Identifier());
  } else if (mission.currency == CollectibleType::Seasonal) {
    wallet.AddSeasonal(mission.reward, category, mission.Identifier());
  }
}

}  // namespace

PLAIN_COMPONENT(UserDataManager);

void UserDataManager::WDAwake() {
  Instance = this;
  userData = std::make_shared<User>(platform::Current().Settings().Has(PlayerPrefKeys::SkipFTUE));
}

void UserDataManager::WDStart() {
  Stallory::Storage::PersistentData::OnSynchronize.Subscribe(this, &UserDataManager::OnSynchronize);
}

void UserDataManager::Update() {
  userData->SetElapsedGameTime(userData->elapsedGameTime() + Time::Delta());
}

void UserDataManager::WriteRecord(MainRecord& record) { userData->WriteRecord(record); }

void UserDataManager::ReadRecord(const MainRecord& record) {
  userData->ReadRecord(record);
  ResourceManager::UpdateHud();
}

void UserDataManager::CompleteActiveMission() {
  // Throws before anything is counted or paid. The reference owns nothing, so activeMission must
  // keep the mission alive until the last call below returns.
  const Mission& mission = Require(activeMission);
  userData->SetTotalMissions(OneMore(userData->totalMissions()));
  PayOut(mission);
  RegionDataManager::Instance->CompleteMission(mission);
}

std::string UserDataManager::GetAnalyticsCodeForActiveMission() const {
  return Require(activeMission).Identifier();
}

void UserDataManager::SetIAPSpendMaxIfHighest(int amount) {
  if (amount > userData->highestIAPSpend()) userData->SetHighestIAPSpend(amount);
}

void UserDataManager::OnSynchronize() {
  const User::Date now = User::Date::Now();
  // Exactly 23 hours is still too early: after a bonus at 18:00, the next comes with the first
  // synchronisation later than 17:00 the next day.
  if (!FTUEManager::IsFtueDone() || now - userData->lastBonusDate() <= DayLength) return;
  userData->SetLastBonusDate(now);
  NotificationManager::ScheduleLocalNotification(
      iLoc::T("notifDailyBonus"), DailyBonusReminderSeconds, NotificationTypes::DAILY_BONUS);
  // Set, not added, so unused spins do not pile up from day to day.
  userData->SetFreeSpins(1);
  userData->SetConsecutiveDaysPlayed(OneMore(userData->consecutiveDaysPlayed()));
  userData->SetAdsWatchedToday(0);
  platform::Current().Settings().SetInt(PlayerPrefKeys::NumWagerBuybacksToday, 0);
}
