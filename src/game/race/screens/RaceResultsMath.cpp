/*
 * Works out the amounts and choices that follow a race: bonuses, buy-back price, crowns, verdict
 * key and the prompt to show. Each function depends only on its arguments and fixed tunables and
 * keeps no state, so they can be called in any order.
 */
#include "game/race/screens/RaceResultsMath.h"

#include <algorithm>
#include <cmath>

#include "game/data/career/Mission.h"
#include "game/race/Tunables.h"

int RaceResultsMath::StartBonus(Helpers::RaceStartResult grade) {
  switch (grade) {
    case Helpers::RaceStartResult::GOOD:
      return StartBonusGood;
    case Helpers::RaceStartResult::GREAT:
      return StartBonusGreat;
    case Helpers::RaceStartResult::PERFECT:
      return StartBonusPerfect;
    // OKAY earns nothing, as does a value outside the enum.
    case Helpers::RaceStartResult::OKAY:
      break;
  }
  return 0;
}

int RaceResultsMath::FameBonus(int roll, int totalMissions, int region) {
  if (region == 0) return 0;
  // The division is between whole numbers and comes first: a roll of 3 with 25 missions in region
  // 4 gives 3 * 6 = 18. The double keeps the product from overflowing before it is saturated.
  return Helpers::SaturatedInt(static_cast<double>(roll) * (totalMissions / region));
}

// The less stamina left, the larger the bonus: 0.25 left pays three quarters of the maximum, 1 or
// more pays nothing, and no value pays 0.
int RaceResultsMath::FinishBonus(std::optional<float> remainingStamina) {
  if (!remainingStamina) return 0;
  const float stamina = *remainingStamina;
  if (stamina < 0) return FinishBonusMax;
  return static_cast<int>((1 - std::min(stamina, 1.0f)) * FinishBonusMax);
}

int RaceResultsMath::OddsBonusForWin(float userAttributeSum,
                                     std::span<const float> rivalAttributeSums) {
  // Only the strongest rival counts: a user at 20 against 18, 23 and 26 has a lead of 6 to be paid
  // for. With no stronger rival the result is 0.
  float largestLead = 0;
  for (const float rival : rivalAttributeSums) {
    if (rival > userAttributeSum) largestLead = std::max(largestLead, rival - userAttributeSum);
  }
  return Helpers::SaturatedInt(std::floor(largestLead * OddsBonusPerAttributePoint));
}

int RaceResultsMath::OddsBonusForLostPremiumWager(const Mission& mission, int place) {
  // Pays only for a wager with a zero bet. A WinAmount of 1000 gives 500 for second, 333 for third
  // and 250 for any later place.
  if (!mission.wager || mission.wager->BetAmount != 0) return 0;
  const uint32_t win = mission.wager->WinAmount;
  if (place <= 1) return 0;
  const uint32_t divisor = place == 2 ? 2 : place == 3 ? 3 : 4;
  return Helpers::SaturatedInt(win / divisor);
}

int RaceResultsMath::BuyBackAmount(float percentage, uint32_t betAmount, int cap) {
  const double amount = std::floor(static_cast<double>(percentage) * betAmount);
  // Clamped while still a double, so the cast can't overflow; a negative cap counts as 0, which
  // keeps the bounds in order.
  return static_cast<int>(std::clamp(amount, 0.0, static_cast<double>(std::max(cap, 0))));
}

RaceResultsMath::Prompt RaceResultsMath::PromptAfterRace(int startsBefore,
                                                         int missionsBetweenInterstitials) {
  // A divisor of 0 leaves the count as its own remainder, so only a first race matches it.
  const auto isMultiple = [startsBefore](int divisor) {
    return (divisor == 0 ? startsBefore : startsBefore % divisor) == 0;
  };
  // The first match wins, so order is priority. With 3 missions between interstitials the divisor
  // is 4, matching 0, 4 and 8 starts.
  if (isMultiple(missionsBetweenInterstitials + 1)) return Prompt::Interstitial;
  if (isMultiple(Tunables::MISSIONS_BETWEEN_RATE_POPUP)) return Prompt::RatePopup;
  if (isMultiple(Tunables::MISSIONS_BETWEEN_INVITE_FRIENDS)) return Prompt::InviteFriends;
  return Prompt::None;
}

int RaceResultsMath::CrownsForPlace(int place) {
  // First place earns MaxCrowns and each place after it one fewer, down to one; places outside
  // that range earn 0.
  return place >= 1 && place <= MaxCrowns ? MaxCrowns + 1 - place : 0;
}

std::string_view RaceResultsMath::VerdictKeyForPlace(int place) {
  switch (place) {
    case 1:
      return "WIN";
    case 2:
      return "PLACE";
    case 3:
      return "SHOW";
    default:
      return {};
  }
}
