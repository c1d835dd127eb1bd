// The sums that close a race: the bonuses paid on top of the reward, the share of a lost stakes
// wager that a video buys back, the prompt due after the race, and the crowns of a finish. Kept
// apart from the screens so that each rule can be checked on its own numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/data/Helpers.h"

class Mission;

class RaceResultsMath {
 public:
  static constexpr int StartBonusGood = 50;
  static constexpr int StartBonusGreat = 250;
  static constexpr int StartBonusPerfect = 500;
  // Fame is a roll of this range, inclusive, times the races run per region reached.
  static constexpr int FameRollMin = 10;
  static constexpr int FameRollMax = 19;
  static constexpr int FinishBonusMax = 150;
  static constexpr int OddsBonusPerAttributePoint = 25;
  static constexpr int MaxCrowns = 3;

  static int StartBonus(Helpers::RaceStartResult grade);
  static int FameBonus(int roll, int totalMissions, int region);
  // From the stamina that the player's horse had left at the line; none without the horse.
  static int FinishBonus(std::optional<float> remainingStamina);
  // The largest lead in attribute points that a computer horse had over the player's, paid per
  // point; nothing when no horse was stronger.
  static int OddsBonusForWin(float userAttributeSum, std::span<const float> rivalAttributeSums);
  // A premium wager (one with nothing bet) still pays a part of its win amount to a placed horse.
  static int OddsBonusForLostPremiumWager(const Mission& mission, int place);
  static int BuyBackAmount(float percentage, uint32_t betAmount, int cap);

  enum class Prompt { None, Interstitial, RatePopup, InviteFriends };
  // At most one, counted by the races that the horse had started before this one.
  static Prompt PromptAfterRace(int startsBefore, int missionsBetweenInterstitials);

  // 3 for a win, 2 for second, 1 for third, none below.
  static int CrownsForPlace(int place);
  // "WIN", "PLACE" or "SHOW"; empty below third.
  static std::string_view VerdictKeyForPlace(int place);
};
