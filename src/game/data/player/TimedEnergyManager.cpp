/*
 * Turns the time since the profile's last energy fill into energy, with a routine that checks once
 * a second. A check measures the time passed, grants a point for each full interval through the
 * wallet, and moves the reference time on by just those intervals. The countdown works from the
 * time measured by the latest check, so it depends on the routine running. It may also write to
 * the profile, because it restarts the interval when the measured time makes no sense.
 */
#include "game/data/player/TimedEnergyManager.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"

namespace {

using std::chrono::minutes;

// Keep this within CheckLag: with a longer pause the countdown could pass the allowed lag and
// restart the interval before the due point is granted.
constexpr float SecondsBetweenChecks = 1;
constexpr float SecondsBetweenWalletChecks = 0.2f;
// The countdown may run this far below zero before the next check catches up.
constexpr TimeSpan CheckLag = std::chrono::seconds(1);

Wendrel::Logger logger("TimedEnergyManager");

// Read at each use, since a download may change it.
int MinutesBetweenFills() { return WDRuntime::Instance->Variables.minBetweenEnergyRecharge; }

// Dereferences without a test, so the user data manager and its profile must exist before the
// first check.
User& Player() { return *UserDataManager::Instance->userData; }

}  // namespace

PLAIN_COMPONENT(TimedEnergyManager);

void TimedEnergyManager::Awake() { Instance = this; }

void TimedEnergyManager::Start() { StartRoutine(CheckEverySecond()); }

Routine TimedEnergyManager::CheckEverySecond() {
  while (true) {
    Check();
    co_await Seconds(SecondsBetweenChecks);
  }
}

// The reference time moves on also while energy is full.
void TimedEnergyManager::Check() {
  // Measured from the saved time rather than counted up, which is how time spent with the game
  // closed is included.
  _curSessionTimeSinceEnergyFill = User::Date::Now() - Player().lastEnergyFill();
  const minutes interval(MinutesBetweenFills());
  // An interval of 0 or less turns the grants off and keeps the division below from dividing by
  // zero. A clock set back gives a negative time and also ends here.
  if (interval.count() <= 0 || _curSessionTimeSinceEnergyFill <= TimeSpan(interval)) return;

  // Whole intervals, rounded down. With an interval of 10 minutes and 25 passed, this gives 2
  // points; the reference moves on by 20 minutes and 5 remain.
  const int64_t points = _curSessionTimeSinceEnergyFill.Duration() / interval;
  // Capped before the cast, so a very long absence cannot overflow the int. `points` itself stays
  // uncapped, so the reference time still moves past the whole absence.
  AddEnergy(static_cast<int>(std::min<int64_t>(points, User::MaxEnergy)));
  // What has passed of the running interval carries over.
  const TimeSpan spent = interval * points;
  Player().SetLastEnergyFill(Player().lastEnergyFill() + spent);
  // Keeps the measured time in step with the moved reference, so that the countdown is right
  // before the next check.
  _curSessionTimeSinceEnergyFill = _curSessionTimeSinceEnergyFill - spent;
  logger.Info(fmt::format("Time Check: amountAdded= {}, userEnergy={}, lastEnergyFill={}", points,
                          Player().energy(), Player().lastEnergyFill().ToString()));
}

void TimedEnergyManager::AddEnergy(int energy) {
  // Without a wallet the grant is handed to a routine that waits for one.
  if (!ResourceManager::Instance) {
    StartRoutine(DelayedEnergyAdd(energy));
    return;
  }
  ResourceManager::Instance->AddEnergy(energy, ResourceManager::Category::EnergyTimer,
                                       "TimedEnergyManager-AddEnergy");
}

Routine TimedEnergyManager::DelayedEnergyAdd(int energy) {
  while (!UserDataManager::Instance || !ResourceManager::Instance) {
    co_await Seconds(SecondsBetweenWalletChecks);
  }
  ResourceManager::Instance->AddEnergy(energy, ResourceManager::Category::EnergyTimer,
                                       "TimedEnergyManager::DelayedEnergyAdd()");
}

TimeSpan TimedEnergyManager::GetSpanUntilNextRecharge() {
  const TimeSpan interval = minutes(MinutesBetweenFills());
  const TimeSpan span = interval - _curSessionTimeSinceEnergyFill;
  logger.Debug(fmt::format("{} seconds in span", span.TotalSeconds()));
  // Above the interval means that the last fill lies in the future, as after the clock was set
  // back. With 10 minutes and a fill 3 minutes ahead, the span is 13 and the interval restarts.
  // Half a second below zero is normal lag and is returned as it is.
  if (span <= interval && span >= -CheckLag) return span;

  Player().SetLastEnergyFill(User::Date::Now());
  _curSessionTimeSinceEnergyFill = {};
  logger.Debug(fmt::format("Resetting {} minutes in span", MinutesBetweenFills()));
  return interval;
}

std::string TimedEnergyManager::GetTimeStringUntilNextRecharge() {
  const TimeSpan span = GetSpanUntilNextRecharge();
  // Parts of zero or less are left out, so a countdown slightly below zero gives an empty text.
  const auto part = [](int amount, const char* unitKey, std::string_view after) {
    return amount > 0 ? fmt::format("{}{}{}", amount, iLoc::T(unitKey).ToString(), after) : "";
  };
  return part(span.Hours(), "timeH", " ") + part(span.Minutes(), "timeM", " ") +
         part(span.Seconds(), "timeS", "");
}

// With 7 of 10 points and an interval of 10 minutes this is 3 * 600 = 1800 seconds. The product is
// a double and is clamped, since casting a value outside the int range is undefined.
int TimedEnergyManager::GetSecondsUntilFullEnergy() const {
  const double missing = double{User::MaxEnergy} - Player().energy();
  const double seconds = TimeSpan(minutes(MinutesBetweenFills())).TotalSeconds() * missing;
  return static_cast<int>(std::clamp<double>(seconds, INT_MIN, INT_MAX));
}
