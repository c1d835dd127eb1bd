// The player's profile: identity, balances, timers, progress and possessions. Every setter marks
// the save dirty, also when the value stays the same.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/core/DateTime.h"

struct MainRecord;

class User {
 public:
  using Date = Wendrel::Utils::DateTime;
  using Text = std::optional<std::string>;
  using List = std::vector<std::string>;

  static constexpr int MaxEnergy = 10;
  static constexpr int MaxCrowns = 10;
  // The season ends in this year for as long as the player has not started it.
  static constexpr int SeasonNotStartedYear = 2100;

  explicit User(bool skipsTutorial = false);

  void HandleUpdate(bool forceSync);
  void WriteRecord(MainRecord& mainRecord) const;
  void ReadRecord(const MainRecord& mainRecord);

  // Who the player is

  const std::string& deviceId() const { return _deviceId; }
  const Text& googleID() const { return _googleID; }
  void SetGoogleID(const Text& value) { Set(_googleID, value); }
  int age() const { return _age; }
  void SetAge(int value) { Set(_age, value); }
  const Text& firstName() const { return _firstName; }
  void SetFirstName(const Text& value) { Set(_firstName, value); }
  const Text& lastName() const { return _lastName; }
  void SetLastName(const Text& value) { Set(_lastName, value); }
  // Without a chosen one, made from the player's names, or else a new guest name each time.
  std::string nickName() const;
  void SetNickName(const Text& value) { Set(_nickName, value); }
  const Text& email() const { return _email; }
  void SetEmail(const Text& value) { Set(_email, value); }
  const Text& gender() const { return _gender; }
  void SetGender(const Text& value) { Set(_gender, value); }
  const Text& profilePicUrl() const { return _profilePicUrl; }
  void SetProfilePicUrl(const Text& value) { Set(_profilePicUrl, value); }

  // Balances, which change through the wallet

  uint32_t cash() const { return _cash; }
  void SetCash(uint32_t value) { Set(_cash, value); }
  int premium() const { return _premium; }
  void SetPremium(int value) { Set(_premium, value); }
  int seasonal() const { return _seasonal; }
  void SetSeasonal(int value) { Set(_seasonal, value); }
  int energy() const { return _energy; }
  void SetEnergy(int value) { Set(_energy, value); }
  int raceCrowns() const { return _raceCrowns; }
  void SetRaceCrowns(int value);  // Clamps.
  int freeSpins() const { return _freeSpins; }
  void SetFreeSpins(int value) { Set(_freeSpins, value); }

  // Purchases and offers

  int totalCashPurchased() const { return _totalCashPurchased; }
  void SetTotalCashPurchased(int value) { Set(_totalCashPurchased, value); }
  int totalPremiumPurchased() const { return _totalPremiumPurchased; }
  void SetTotalPremiumPurchased(int value) { Set(_totalPremiumPurchased, value); }
  int highestIAPSpend() const { return _highestIAPSpend; }
  void SetHighestIAPSpend(int value) { Set(_highestIAPSpend, value); }
  int totalIAPSpend() const { return _totalIAPSpend; }
  void SetTotalIAPSpend(int value) { Set(_totalIAPSpend, value); }
  bool firstTimeEnergyGrant() const { return _firstTimeEnergyGrant; }
  void SetFirstTimeEnergyGrant(bool value) { Set(_firstTimeEnergyGrant, value); }
  bool isFirstTimeEnergyBundleAvailable() const { return _isFirstTimeEnergyBundleAvailable; }
  void SetIsFirstTimeEnergyBundleAvailable(bool value) {
    Set(_isFirstTimeEnergyBundleAvailable, value);
  }
  bool isFirstTimeOfferAvailable() const { return _isFirstTimeOfferAvailable; }
  void SetIsFirstTimeOfferAvailable(bool value) { Set(_isFirstTimeOfferAvailable, value); }
  int latestTargetedOfferTier() const { return _latestTargetedOfferTier; }
  void SetLatestTargetedOfferTier(int value) { SetAndSync(_latestTargetedOfferTier, value); }
  int adsWatchedToday() const { return _adsWatchedToday; }
  void SetAdsWatchedToday(int value) { Set(_adsWatchedToday, value); }

  // Timers

  const Date& installDate() const { return _installDate; }
  void SetInstallDate(const Date& value) { Set(_installDate, value); }
  const Date& lastBonusDate() const { return _lastBonusDate; }
  void SetLastBonusDate(const Date& value) { Set(_lastBonusDate, value); }
  const Date& lastEnergyFill() const { return _lastEnergyFill; }
  void SetLastEnergyFill(const Date& value) { Set(_lastEnergyFill, value); }
  const Date& lastCrownBoxClaimDate() const { return _lastCrownBoxClaimDate; }
  void SetLastCrownBoxClaimDate(const Date& value) { Set(_lastCrownBoxClaimDate, value); }
  const Date& timedSeasonOneFinishDate() const { return _timedSeasonOneFinishDate; }
  void SetTimedSeasonOneFinishDate(const Date& value) { Set(_timedSeasonOneFinishDate, value); }
  float elapsedGameTime() const { return _elapsedGameTime; }
  // Stands still during a special race offer, and marks the save only every half minute.
  void SetElapsedGameTime(float value);
  int consecutiveDaysPlayed() const { return _consecutiveDaysPlayed; }
  void SetConsecutiveDaysPlayed(int value) { Set(_consecutiveDaysPlayed, value); }

  // Progress

  bool isNewUser() const { return _isNewUser; }
  void SetIsNewUser(bool value) { Set(_isNewUser, value); }
  int ftuePhaseIndex() const { return _ftuePhaseIndex; }
  void SetFtuePhaseIndex(int value) { SetAndSync(_ftuePhaseIndex, value); }
  bool learnedStartMechanic() const { return _learnedStartMechanic; }
  void SetLearnedStartMechanic(bool value) { Set(_learnedStartMechanic, value); }
  bool learnedWhipMechanic() const { return _learnedWhipMechanic; }
  void SetLearnedWhipMechanic(bool value) { Set(_learnedWhipMechanic, value); }
  int totalMissions() const { return _totalMissions; }
  void SetTotalMissions(int value) { Set(_totalMissions, value); }
  int winStreak() const { return _winStreak; }
  void SetWinStreak(int value) { Set(_winStreak, value); }
  int wagerAttempts() const { return _wagerAttempts; }
  void SetWagerAttempts(int value) { SetAndSync(_wagerAttempts, value); }
  float dynamicDifficultyFudge() const { return _dynamicDifficultyFudge; }
  void SetDynamicDifficultyFudge(float value) { Set(_dynamicDifficultyFudge, value); }
  const Text& rateVersion() const { return _rateVersion; }
  void SetRateVersion(const Text& value) { Set(_rateVersion, value); }
  bool hasSeenRaceSeasonCompletePopup() const { return _hasSeenRaceSeasonCompletePopup; }
  void SetHasSeenRaceSeasonCompletePopup(bool value) {
    Set(_hasSeenRaceSeasonCompletePopup, value);
  }

  // Possessions. Adding what is already there does nothing.

  const List& unlockedHorseTextures() const { return _unlockedHorseTextures; }
  void AddUnlockedHorseTexture(const std::string& texName) {
    AddOnce(_unlockedHorseTextures, texName);
  }
  const List& purchasedHorseTextures() const { return _purchasedHorseTextures; }
  void AddPurchasedHorseTexture(const std::string& texName) {
    AddOnce(_purchasedHorseTextures, texName);
  }
  const List& usedCodes() const { return _usedCodes; }
  void AddCode(const std::string& code) { AddOnce(_usedCodes, code); }
  const List& claimedLiveEventAwards() const { return _claimedLiveEventAwards; }
  void ClaimLiveEventAward(const std::string& awardId) {
    AddOnce(_claimedLiveEventAwards, awardId);
  }
  const List& unlockedAwardItems() const { return _unlockedAwardItems; }
  void UnlockAwardItem(const std::string& awardName) { AddOnce(_unlockedAwardItems, awardName); }
  const List& equippedAwardItems() const { return _equippedAwardItems; }
  void EquipAwardItem(const std::string& item) { AddOnce(_equippedAwardItems, item); }
  void SetEquippedAwardItems(const List& value) { Set(_equippedAwardItems, value); }

  // Offer-wall rewards paid into this wallet whose claim the backend has not yet been told of.
  // They are saved with the balances that they went into, so that a reward is paid once whatever
  // moment a run ends at.
  const List& creditedOfferWallRewardIds() const { return _creditedOfferWallRewardIds; }
  void AddCreditedOfferWallRewardId(const std::string& id) {
    AddOnce(_creditedOfferWallRewardIds, id);
  }
  void RemoveCreditedOfferWallRewardId(const std::string& id) {
    List kept = _creditedOfferWallRewardIds;
    if (std::erase(kept, id) > 0) Set(_creditedOfferWallRewardIds, kept);
  }

  // Leaderboard awards paid into this wallet and not yet claimed at the backend, saved with the
  // balances for the same reason.
  const List& paidLeaderboardAwardIds() const { return _paidLeaderboardAwardIds; }
  void AddPaidLeaderboardAwardId(const std::string& id) { AddOnce(_paidLeaderboardAwardIds, id); }
  void RemovePaidLeaderboardAwardId(const std::string& id) {
    List kept = _paidLeaderboardAwardIds;
    if (std::erase(kept, id) > 0) Set(_paidLeaderboardAwardIds, kept);
  }

  // Store transactions whose purchase this profile holds, until the store has been told. A
  // transaction that the store delivers again is granted only when the profile that was read
  // lacks it.
  const List& grantedTransactions() const { return _grantedTransactions; }
  void AddGrantedTransaction(const std::string& id) { AddOnce(_grantedTransactions, id); }
  void RemoveGrantedTransaction(const std::string& id) {
    List kept = _grantedTransactions;
    if (std::erase(kept, id) > 0) Set(_grantedTransactions, kept);
  }

  // Adds `amount` to the item's remaining uses. The change is stored with the next save.
  void UpdateAwardItemUseCount(const std::string& awardName, int amount);
  std::map<std::string, int> AwardItemUseCounts() const;
  // -1 for an item that has no count.
  int GetUseCountsForAwardItem(const std::string& awardName) const;

  // -1 outside the offer's window, which is worked out once and kept until it is refreshed.
  int specialRaceOfferSecondsRemaining();
  void RefreshSpecialRaceTime();

 private:
  template <class T>
  void Set(T& field, const T& value) {
    HandleUpdate(false);
    field = value;
  }
  void SetAndSync(int& field, int value);
  void AddOnce(List& list, const std::string& entry);
  // Calls `visit` with each saved member and its field of the record.
  template <class Self, class Record, class Visitor>
  static void ForEachSaved(Self& user, Record& record, Visitor visit);

  std::string _deviceId = "legacyUnused";
  Text _googleID;
  int _age = 0;
  Text _firstName;
  Text _lastName;
  Text _nickName;
  Text _email;
  Text _gender;
  Text _profilePicUrl = "";

  uint32_t _cash = 0;
  int _premium = 10;
  int _seasonal = 0;
  int _energy = MaxEnergy;
  int _raceCrowns = 0;
  int _freeSpins = 1;

  int _totalCashPurchased = 0;
  int _totalPremiumPurchased = 0;
  int _highestIAPSpend = 0;
  int _totalIAPSpend = 0;
  bool _firstTimeEnergyGrant = false;
  bool _isFirstTimeEnergyBundleAvailable = true;
  bool _isFirstTimeOfferAvailable = true;
  int _latestTargetedOfferTier = 0;
  int _adsWatchedToday = 0;

  Date _installDate = Date::Now();
  Date _lastBonusDate = Date::Now();
  Date _lastEnergyFill = Date::Now();
  Date _lastCrownBoxClaimDate = Date::Yesterday();
  Date _timedSeasonOneFinishDate =
      Date::Instant(std::chrono::sys_days(std::chrono::year(SeasonNotStartedYear) / 1 / 1));
  float _elapsedGameTime = 0;
  int _consecutiveDaysPlayed = 1;

  bool _isNewUser = true;
  int _ftuePhaseIndex = 0;
  bool _learnedStartMechanic = false;
  bool _learnedWhipMechanic = false;
  int _totalMissions = 0;
  int _winStreak = 0;
  int _wagerAttempts = 0;
  float _dynamicDifficultyFudge = -5;
  Text _rateVersion;
  bool _hasSeenRaceSeasonCompletePopup = false;

  List _unlockedHorseTextures;
  List _purchasedHorseTextures;
  List _usedCodes;
  List _claimedLiveEventAwards;
  List _unlockedAwardItems;
  List _equippedAwardItems;
  List _awardItemUseCounts;
  List _creditedOfferWallRewardIds;
  List _grantedTransactions;
  List _paidLeaderboardAwardIds;

  // Only carried from one save to the next.
  int _xp = 0;
  Text _parseObjectId;
  std::string _ownedJockeyParts;
  std::string _equippedJockeyParts;
  bool _gotFreeFacebookStuff = false;
  bool _hasDeniedAndroidPermissions = false;
  bool _hasSeenChampionshipModeBootPopup = false;
  int _lastMaxTierCircuitRaceAttempted = 0;
  int _lastMaxTierMajorRaceAttempted = 0;
  int _lastMaxTierChampionshipRaceAttempted = 0;
  int _maxTierAtLastAttemptedRace = 0;
  std::string _lastAttemptedRace;

  // Not saved.
  float _lastElapsedGameTimeSave = 0;
  std::optional<Date> _cachedRaceStartTime;
  std::optional<Date> _cachedRaceEndTime;
};
