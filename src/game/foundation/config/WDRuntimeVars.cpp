/*
 * Turns the "runtime_vars" object into a record by looking up each listed field under its own
 * name.
 */
#include "game/foundation/config/WDRuntimeVars.h"

#include "game/foundation/config/ReadMembers.h"

WDRuntimeVars WDRuntimeVars::FromJson(const engine::JsonView& json) {
  // Starting from the defaults means that a member left out of a later download returns to its
  // default, not to the value downloaded before.
  WDRuntimeVars record;
  // A name here is both field and JSON key, so renaming one changes what is looked up. A field not
  // listed keeps its default whatever the configuration says. One bad member throws and the whole
  // record is lost.
  READ_MEMBERS(maxWatchToEarnPerSession, minBetweenEnergyRecharge, oneUpgradeAtATime,
               dynamicDifficultyBump, raceDealStartDate, raceDealEndDate, raceDealRaceId,
               raceDealRaceName, latestAppleVersion, latestAndroidVersion, forceUpgradeAppleVersion,
               forceUpgradeAndroidVersion, stakesCpuBaseAttr1, stakesCpuBaseAttr2,
               stakesCpuBaseAttr3, stakesCpuBaseAttr4, stakesBaseDifficultyMult,
               shouldShowLowerPriceOffers, shouldUseNewMap, enableAdsForEnergy,
               enableAdsForMysteryBox, enableAdsForFoalToAdult, debugExperimentName,
               tapjoyButtonPlacementPremium, tapjoyButtonPlacementCash, runtimeDataVersion,
               exchangeRateHorsehoesPerDollar, exchangeRateCashPerDollar, wagerBuyBackTimesPerDay,
               wagerBuyBackPercentage, wagerBuyBackCap, leaderboardExpirationAwardWaitMinutes,
               allInBetsAllowed, allInBetCooldownInMinutes, allInBetPremiumCost, allInBetCap,
               allInBetsAllowedVersionTwo, forceLevelFourUpgradesForMajors,
               forceLevelFiveUpgradesForMajors, interstitialsForNonPayers,
               missionsBetweenInterstitialAdMissions, allowDoubleWinningsForPayers,
               allowDoubleWinningsForNonPayers, disableRaceSeason, raceSeasonLengthHours);
  return record;
}
