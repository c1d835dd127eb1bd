// The player's profile as it is saved. Dates are text, as RecordUtils writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct UserRecord {
  std::optional<std::string> deviceId, AppleOrGoogleId;
  std::optional<int> age;
  std::optional<std::string> firstName, lastName, nickName, email, gender, profilePicUrl;
  std::optional<uint32_t> cash;
  std::optional<int> premium, energy, xp, seasonal;
  std::optional<int> totalCashPurchased, totalPremiumPurchased, highestIAPSpend, totalIAPSpend;
  std::optional<std::string> installDate, lastBonusDate;
  std::optional<int> totalMissions;
  std::optional<std::string> parseObjectId, ownedJockeyParts, equippedJockeyParts;
  std::optional<int> ftuePhaseIndex;
  std::optional<bool> gotFreeFacebookStuff, learnedStartMechanic, learnedWhipMechanic;
  std::optional<std::string> rateVersion, lastEnergyFill;
  std::optional<float> elapsedGameTime;
  std::optional<bool> firstTimeEnergyGrant, isFirstTimeOfferAvailable;
  std::optional<bool> isFirstTimeEnergyBundleAvailable, isNewUser, hasDeniedAndroidPermissions;
  std::optional<int> latestTargetedOfferTier;
  std::optional<float> dynamicDifficultyFudge;
  std::optional<int> raceCrowns;
  std::optional<std::string> lastCrownBoxClaimDate;
  std::optional<std::vector<std::string>> purchasedHorseTextures, unlockedHorseTextures;
  std::optional<bool> hasSeenChampionshipModeBootPopup;
  std::optional<int> consecutiveDaysPlayed, adsWatchedToday, wagerAttempts, winStreak;
  std::optional<std::vector<std::string>> usedCodes;
  std::optional<int> freeSpins;
  std::optional<std::vector<std::string>> unlockedAwardItems, equippedAwardItems;
  std::optional<std::vector<std::string>> claimedLiveEventAwards;
  std::optional<std::vector<std::string>> awardItemUseCounts;  // As in "GOLDEN_WHIP~25".
  std::optional<std::string> timedSeasonOneFinishDate;
  std::optional<bool> hasSeenRaceSeasonCompletePopup;
  std::optional<int> lastMaxTierCircuitRaceAttempted, lastMaxTierMajorRaceAttempted;
  std::optional<int> lastMaxTierChampionshipRaceAttempted, maxTierAtLastAttemptedRace;
  std::optional<std::string> lastAttemptedRace;
  // Offer-wall rewards credited to this record's wallet and not yet known to be claimed.
  std::optional<std::vector<std::string>> creditedOfferWallRewardIds;
  // Store transactions whose purchase this record holds and that the store has yet to be told of.
  std::optional<std::vector<std::string>> grantedTransactions;
  // Leaderboard awards paid into this record's wallet whose claim has not yet gone through.
  std::optional<std::vector<std::string>> paidLeaderboardAwardIds;
};
