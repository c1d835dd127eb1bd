// How the profile goes into its record and comes out of it.
#include "engine/scene/FieldCodec.h"
#include "game/data/player/User.h"
#include "game/data/save/MainRecord.h"
#include "game/data/save/RecordUtils.h"

#define VISIT_SAVED(name) visit(user._##name, record.name);

template <class Self, class Record, class Visitor>
void User::ForEachSaved(Self& user, Record& record, Visitor visit) {
  visit(user._googleID, record.AppleOrGoogleId);
  ENGINE_FOR_EACH(
      VISIT_SAVED, deviceId, age, firstName, lastName, nickName, email, gender, profilePicUrl, cash,
      premium, energy, xp, seasonal, totalCashPurchased, totalPremiumPurchased, highestIAPSpend,
      totalIAPSpend, installDate, lastBonusDate, totalMissions, parseObjectId, ownedJockeyParts,
      equippedJockeyParts, ftuePhaseIndex, gotFreeFacebookStuff, learnedStartMechanic,
      learnedWhipMechanic, rateVersion, lastEnergyFill, elapsedGameTime, firstTimeEnergyGrant,
      isFirstTimeOfferAvailable, isFirstTimeEnergyBundleAvailable, isNewUser,
      hasDeniedAndroidPermissions, latestTargetedOfferTier, dynamicDifficultyFudge, raceCrowns,
      lastCrownBoxClaimDate, purchasedHorseTextures, unlockedHorseTextures,
      hasSeenChampionshipModeBootPopup, consecutiveDaysPlayed, adsWatchedToday, wagerAttempts,
      winStreak, usedCodes, freeSpins, unlockedAwardItems, equippedAwardItems,
      claimedLiveEventAwards, awardItemUseCounts, timedSeasonOneFinishDate,
      hasSeenRaceSeasonCompletePopup, lastMaxTierCircuitRaceAttempted,
      lastMaxTierMajorRaceAttempted, lastMaxTierChampionshipRaceAttempted,
      maxTierAtLastAttemptedRace, lastAttemptedRace)
  visit(user._creditedOfferWallRewardIds, record.creditedOfferWallRewardIds);
  visit(user._grantedTransactions, record.grantedTransactions);
  visit(user._paidLeaderboardAwardIds, record.paidLeaderboardAwardIds);
}

void User::WriteRecord(MainRecord& mainRecord) const {
  ForEachSaved(*this, mainRecord.user.emplace(), []<class T>(const T& member, auto& field) {
    if constexpr (std::is_same_v<T, Date>) {
      field = RecordUtils::Serialize(member);
    } else {
      field = member;
    }
  });
}

void User::ReadRecord(const MainRecord& mainRecord) {
  if (!mainRecord.user) return;
  ForEachSaved(*this, *mainRecord.user, []<class T>(T& member, const auto& field) {
    // A text that may be missing is taken as stored, or one account's name would stay on in
    // another.
    if constexpr (std::is_same_v<T, Text>) {
      member = field;
    } else {
      member = RecordUtils::GetValueOrDefault(field, member);
    }
  });
  // They name what this record's wallet was paid, and a record without them was paid none.
  if (!mainRecord.user->creditedOfferWallRewardIds) _creditedOfferWallRewardIds.clear();
  // A record from before purchases were listed holds none.
  if (!mainRecord.user->grantedTransactions) _grantedTransactions.clear();
  // Like the offer wall's: a record without them was paid none.
  if (!mainRecord.user->paidLeaderboardAwardIds) _paidLeaderboardAwardIds.clear();
}
