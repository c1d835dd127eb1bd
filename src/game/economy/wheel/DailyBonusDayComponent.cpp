/*
 * Shows one day of the weekly strip as locked or ticked, and builds the strip by copying its first
 * day. Awake blanks a day, so Initialize must come after it to have a lasting effect. Initialize
 * reads the days played from UserDataManager and leaves the choice of icon to IsLocked.
 */
#include "game/economy/wheel/DailyBonusDayComponent.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/wheel/ConsecutivePlayBonusCalculator.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(DailyBonusDayComponent) { FIELDS(Label, CheckIcon, LockIcon); }

bool DailyBonusDayComponent::IsLocked(int dayIndex, int consecutiveDaysPlayed) {
  const int dayOfWeek =
      consecutiveDaysPlayed % PrizeWheel::ConsecutivePlayBonusCalculator::DaysInWeek;
  // A remainder of 0 stands for a finished week, so after 14 days nothing is locked. After 9 days
  // the remainder is 2: days 1 and 2 are open, 3 to 7 locked.
  return dayOfWeek != 0 && dayOfWeek < dayIndex;
}

void DailyBonusDayComponent::Hide() {
  Label->SetText(std::string());
  CheckIcon->SetActive(false);
  LockIcon->SetActive(false);
}

void DailyBonusDayComponent::Initialize(int dayIndex, int weekIndex) {
  const int days = UserDataManager::Instance && UserDataManager::Instance->userData
                       ? UserDataManager::Instance->userData->consecutiveDaysPlayed()
                       : 0;
  const bool locked = IsLocked(dayIndex, days);
  LockIcon->SetActive(locked);
  CheckIcon->SetActive(!locked);
  // Day 2 of week 1 is 2 + 7 * 1, so day 9.
  const int day = dayIndex + PrizeWheel::ConsecutivePlayBonusCalculator::DaysInWeek * weekIndex;
  Label->SetText(iLoc::T("DAY", {"day", std::to_string(day)}));
}

void DailyBonusDayComponent::FillStrip(const Ref<DailyBonusDayComponent>& first,
                                       std::vector<Ref<DailyBonusDayComponent>>& strip) {
  // A strip that is already filled is left alone, so repeated calls add no further copies.
  if (!strip.empty() || !first) return;
  strip.push_back(first);
  const Ref<Object> parent = first->GetObject().Parent();
  for (int i = 1; i < StripDays; ++i) {
    const Ref<Object> copy = Instantiate(first->GetObject(), parent);
    // Awake now, so that its first showing does not clear what it is about to be given.
    copy->SetActive(true);
    strip.push_back(copy->Get<DailyBonusDayComponent>());
  }
}
