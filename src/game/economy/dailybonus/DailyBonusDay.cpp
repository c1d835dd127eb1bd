/*
 * Uses the text of the player's lastBonusDate as the name of a day. TakeDueOpening compares that
 * text with the one stored under ShownForKey, while CountDayIfDue and MarkDayStarted move the date
 * and store its new text together, so a day begun by the race is not offered again by the main
 * menu.
 */
#include "game/economy/dailybonus/DailyBonusDay.h"

#include <limits>
#include <string>

#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

namespace DailyBonusDay {

namespace {

std::string DayOf(const User& user) { return user.lastBonusDate().ToString(); }

}  // namespace

void OpenIfDue() {
  if (!UserDataManager::Instance || !UserDataManager::Instance->userData ||
      !ScreenManager::Instance)
    return;
  if (TakeDueOpening(*UserDataManager::Instance->userData))
    ScreenManager::Instance->ShowDailyBonusPopup();
}

bool TakeDueOpening(User& user) {
  if (!FTUEManager::IsFtueDone() || user.isNewUser()) return false;
  auto& settings = platform::Current().Settings();
  const std::string shownFor = settings.GetString(ShownForKey);
  const std::string today = DayOf(user);
  const bool forced = settings.GetInt(PlayerPrefKeys::ForceDailyBonus) != 0;
  if (shownFor == today && !forced) return false;
  // Stored even when the answer below is false. Otherwise shownFor would stay empty on a first
  // day, and no later day would open the race unforced.
  settings.SetString(ShownForKey, today);
  if (forced) settings.SetInt(PlayerPrefKeys::ForceDailyBonus, 0);
  // The first day of a player, or of a game that had no bonus before, is its install's.
  return !shownFor.empty() || forced;
}

bool CountDayIfDue(User& user) {
  const auto now = User::Date::Now();
  if ((now - user.lastBonusDate()).TotalHours() <= DayLengthHours) return false;
  // At the largest int the count stays as it is, but the new day still starts.
  if (user.consecutiveDaysPlayed() < std::numeric_limits<int>::max())
    user.SetConsecutiveDaysPlayed(user.consecutiveDaysPlayed() + 1);
  user.SetAdsWatchedToday(0);
  platform::Current().Settings().SetInt(PlayerPrefKeys::NumWagerBuybacksToday, 0);
  MarkDayStarted(user);
  return true;
}

void MarkDayStarted(User& user) {
  user.SetLastBonusDate(User::Date::Now());
  platform::Current().Settings().SetString(ShownForKey, DayOf(user));
}

}  // namespace DailyBonusDay
