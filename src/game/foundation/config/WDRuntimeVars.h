// The numbers and switches that the remote configuration can tune, under "runtime_vars", each with
// the value that holds when it is left out there.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/JsonView.h"

// Holds the tunable values, whose initializers double as the fallbacks. FromJson starts from them
// and overwrites only the members that are present, so changing an initializer changes the game
// wherever the configuration omits that member. A new field must also be added to the list in
// FromJson.
struct WDRuntimeVars {
  // Throws when `json` is no object or a member is of the wrong kind.
  static WDRuntimeVars FromJson(const engine::JsonView& json);

  int maxWatchToEarnPerSession = 12;
  int minBetweenEnergyRecharge = 10;
  bool oneUpgradeAtATime = false;
  float dynamicDifficultyBump = 2;
  // The Z makes DateTime::TryParse read this as UTC; without a zone it would be the device's local
  // time.
  std::string raceDealStartDate = "2016-05-01 00:00:00Z";
  std::string raceDealEndDate = "2016-05-03 00:00:00Z";
  std::string raceDealRaceId = "derby";
  std::string raceDealRaceName = "DERBY";
  int latestAppleVersion = 0;
  int latestAndroidVersion = 0;
  bool forceUpgradeAppleVersion = false;
  bool forceUpgradeAndroidVersion = false;
  float stakesCpuBaseAttr1 = 5;
  float stakesCpuBaseAttr2 = 5;
  float stakesCpuBaseAttr3 = 5;
  float stakesCpuBaseAttr4 = 5;
  float stakesBaseDifficultyMult = 5;
  bool shouldShowLowerPriceOffers = true;
  bool shouldUseNewMap = true;
  bool enableAdsForEnergy = true;
  bool enableAdsForMysteryBox = true;
  bool enableAdsForFoalToAdult = true;
  std::string debugExperimentName = "offline";
  int tapjoyButtonPlacementPremium = 10;
  int tapjoyButtonPlacementCash = 10;
  int runtimeDataVersion = 1;
  // ReadMember refuses a float that is not finite, here and in the other float fields.
  float exchangeRateHorsehoesPerDollar = 0.2f;
  float exchangeRateCashPerDollar = 560;
  int wagerBuyBackTimesPerDay = 10;
  float wagerBuyBackPercentage = 0.5f;
  int wagerBuyBackCap = 150'000;
  int leaderboardExpirationAwardWaitMinutes = 60;
  bool allInBetsAllowed = true;
  int allInBetCooldownInMinutes = 60;
  int allInBetPremiumCost = 10;
  // Unsigned, so ReadMember checks the range itself: -1 or 5'000'000'000 throws instead of
  // wrapping round.
  uint32_t allInBetCap = 10'000'000;
  bool allInBetsAllowedVersionTwo = true;
  bool forceLevelFourUpgradesForMajors = false;
  bool forceLevelFiveUpgradesForMajors = false;
  bool interstitialsForNonPayers = false;
  int missionsBetweenInterstitialAdMissions = 6;
  bool allowDoubleWinningsForPayers = false;
  bool allowDoubleWinningsForNonPayers = false;
  bool disableRaceSeason = false;
  // As hours, this is 21 days and 21 hours.
  int raceSeasonLengthHours = 525;
};
