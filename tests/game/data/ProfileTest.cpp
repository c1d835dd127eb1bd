/*
 * Checks the player's profile: defaults, names, counters, daily bonus, race pay, energy and the
 * way the whole save travels between devices. Setters change the profile in memory, a later frame
 * or a synchronisation stores it as JSON, and the tests compare either side. Time is under the
 * tests' control, starting at 2027-01-04 09:00 UTC, so exact dates and countdowns can be expected.
 */
#include <nlohmann/json.hpp>

#include "game/data/career/Mission.h"
#include "game/online/awards/AwardItemManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/TestCloud.h"

using namespace std::chrono_literals;
using namespace testing;
using Wendrel::Utils::DateTime;

namespace {

class Profile : public GameTest {
 protected:
  // Reads what has been stored, not what is in memory, so a test that has just changed the player
  // must run a frame first.
  Json StoredUser() { return Json::parse(StoredJson())["user"]; }
};

TEST_F(Profile, ANewPlayerIsStoredWithTheDefaults) {
  const Json user = StoredUser();
  const Json expected = Json::parse(R"({"deviceId": "legacyUnused", "nickName": null, "cash": 0,
    "premium": 10, "energy": 10, "freeSpins": 1, "consecutiveDaysPlayed": 1, "ftuePhaseIndex": 0,
    "dynamicDifficultyFudge": -5, "isNewUser": true, "isFirstTimeOfferAvailable": true,
    "isFirstTimeEnergyBundleAvailable": true, "usedCodes": [], "profilePicUrl": "",
    "installDate": "2027-01-04 09:00:00Z", "lastCrownBoxClaimDate": "2027-01-03 09:10:00Z"})");
  // Compares the listed keys one by one, so a mismatch names its key and fields that are not
  // listed do not matter.
  for (const auto& [key, value] : expected.items()) EXPECT_EQ(user[key], value) << key;
  // Looks at the raw text because parsing would hide the order of the fields. It also shows that
  // empty values are written as null instead of being left out.
  EXPECT_THAT(StoredJson(), AllOf(StartsWith(R"({"version":null,"user":{"deviceId")"),
                                  HasSubstr(R"("inProgressUpgrades":null)")));

  device.options.dataFolder = device.folder / "developer";
  // Written before the relaunch, as settings are read at the start. The value 0 still skips the
  // tutorial, so the presence of the key is what counts.
  device.folder.Write("developer/settings.json", R"({"skip_ftue": 0})");
  Relaunch();
  EXPECT_EQ(Player().ftuePhaseIndex(), 1000);
}

TEST_F(Profile, TheNicknameFallsBackOnTheNamesAndThenOnAGuests) {
  // Each call makes up a new guest number while no name is set, so two calls differ.
  EXPECT_THAT(Player().nickName(), AllOf(MatchesRegex("Guest[0-9]{6}"), Ne(Player().nickName())));
  Player().SetFirstName("Rider");
  EXPECT_EQ(Player().nickName(), "Rider");
  Player().SetLastName("Éclair");
  // Only the initial of the last name is shown. É takes two bytes in UTF-8, and cutting after the
  // first would leave an invalid string.
  EXPECT_EQ(Player().nickName(), "Rider É");
  Player().SetNickName("Dash");
  EXPECT_EQ(Player().nickName(), "Dash");
}

TEST_F(Profile, KeepsCrownsListsAndUseCountsTidy) {
  for (const auto& [set, kept] : {std::pair(12, 10), {-3, 0}}) {
    Player().SetRaceCrowns(set);
    EXPECT_EQ(Player().raceCrowns(), kept);
  }
  Player().AddCode("OATS");
  Player().AddCode("OATS");
  Player().UpdateAwardItemUseCount("GOLDEN_WHIP", 25);
  Player().UpdateAwardItemUseCount("GOLDEN_SADDLE", 3);
  // Counts are changes to add: 25 and then -25 leave 0, and the entry stays. The stored list is
  // sorted by name, not by first use, and an item without an entry reports -1.
  Player().UpdateAwardItemUseCount("GOLDEN_WHIP", -25);
  RunFrames(1);
  EXPECT_EQ(StoredUser()["usedCodes"].dump(), R"(["OATS"])");
  EXPECT_EQ(StoredUser()["awardItemUseCounts"].dump(), R"(["GOLDEN_SADDLE~3","GOLDEN_WHIP~0"])");
  EXPECT_EQ(Player().GetUseCountsForAwardItem("GOLDEN_SADDLE"), 3);
  EXPECT_EQ(Player().GetUseCountsForAwardItem("GOLDEN_REINS"), -1);
}

TEST_F(Profile, PlayTimeIsSavedEachHalfMinuteAndWaitsForASpecialOffer) {
  RunSeconds(45);
  // After 45 seconds one half-minute has been saved; the other 15 seconds exist only in memory.
  EXPECT_NEAR(StoredUser()["elapsedGameTime"].get<float>(), 30, 0.1);

  Variables().raceDealStartDate = "2027-01-04 08:00:00Z";
  Variables().raceDealEndDate = "2027-01-04 09:01:00Z";
  EXPECT_EQ(Player().specialRaceOfferSecondsRemaining(), -1);
  // The remaining time is worked out here and is -1 before. From 09:00:00 to 09:01:00 makes 60
  // seconds.
  Player().RefreshSpecialRaceTime();
  EXPECT_EQ(Player().specialRaceOfferSecondsRemaining(), 60);
  const float played = Player().elapsedGameTime();
  Skip(59s);
  // Play time stands still while the offer runs, and goes on once its last second has passed.
  EXPECT_EQ(Player().elapsedGameTime(), played);
  Skip(1s);
  EXPECT_GT(Player().elapsedGameTime(), played);
}

TEST_F(Profile, ANewDayBeginsAfter23HoursOnceTheTutorialIsDone) {
  Player().SetFreeSpins(0);
  Player().SetAdsWatchedToday(4);
  device->Settings().SetInt("NumWagerBuybacksToday", 2);
  const auto daysPlayedAt = [this](int phase, std::chrono::seconds sinceLastReset) {
    Player().SetFtuePhaseIndex(phase);
    Player().SetLastBonusDate(DateTime::Now() + -sinceLastReset);
    Synchronize();
    return Player().consecutiveDaysPlayed();
  };
  // Two days are not enough in phase 3, and neither are exactly 23 hours in phase 4; one second
  // more starts the new day. The calls build on each other, as they share the player.
  EXPECT_EQ(daysPlayedAt(3, 48h), 1);
  EXPECT_EQ(daysPlayedAt(4, 23h), 1);
  EXPECT_EQ(daysPlayedAt(4, 23h + 1s), 2);
  EXPECT_EQ(Player().lastBonusDate(), DateTime::Now());
  EXPECT_EQ(Player().freeSpins(), 1);
  EXPECT_EQ(Player().adsWatchedToday(), 0);
  EXPECT_EQ(device->Settings().GetInt("NumWagerBuybacksToday", -1), 0);
  // The reminder is set for 24 hours after the bonus, one hour later than the earliest new day.
  EXPECT_THAT(device->Settings().GetString("notifications.scheduledNotifs"),
              HasSubstr(R"("DAILY_BONUS","dt":"2027-01-05 09:00:00Z")"));
}

TEST_F(Profile, AWonRacePaysItsWagerOrElseItsReward) {
  const auto win = [](CollectibleType currency, std::optional<Wager> wager) {
    const auto mission = RegionDataManager::Instance->GetCurAmateurMission();
    mission->reward = 100;
    mission->currency = currency;
    mission->wager = wager;
    UserDataManager::Instance->activeMission = mission;
    UserDataManager::Instance->CompleteActiveMission();
    return std::pair(Player().cash(), Player().seasonal());
  };
  // A wager of zeros counts as none, so the reward of 100 is paid. The next one pays 1000 + 2000
  // and leaves the reward out: 100 + 3000 = 3100.
  EXPECT_THAT(win(CollectibleType::Cash, Wager(0, 0, 0)), Pair(100, 0));
  EXPECT_THAT(win(CollectibleType::Cash, Wager(1000, 2000, 0)), Pair(3100, 0));
  EXPECT_THAT(win(CollectibleType::Seasonal, {}), Pair(3100, 100));
  EXPECT_THAT(win(CollectibleType::Premium, {}), Pair(3100, 100));
  EXPECT_EQ(Player().totalMissions(), 4);
  // Each win moves on to the next mission, so the four wins lead from the first to the fifth.
  EXPECT_EQ(RegionDataManager::Instance->GetCurAmateurMission()->idx, 5);
}

// The cloud is the first base, so it is built before the game and destroyed after it, and the game
// can use it throughout.
class Account : protected WithTestCloud, public GameTest {};

TEST_F(Account, TheSaveSurvivesARestartAndFollowsThePlayerToASecondDevice) {
  cloud.Connect(device, "phone");
  Relaunch(cloud.google.Token("ann"));
  UserDataManager::Instance->activeMission = RegionDataManager::Instance->GetCurAmateurMission();
  UserDataManager::Instance->CompleteActiveMission();
  UserHorseManager::GetActiveHorse()->SetName("Night Clover");
  AwardItemManager::UnlockAwardItem(AwardItem::GOLDEN_REINS);
  iLoc::Instance->SetLanguage(iLoc::Language::French);
  world.NotifyQuit();
  Json saved = Json::parse(StoredJson());
  ASSERT_GT(saved["user"]["cash"], 0);

  // The phone still has its own save, while the tablet has to get everything from the account.
  for (const char* name : {"phone", "tablet"}) {
    SCOPED_TRACE(name);
    cloud.Connect(device, name);
    Relaunch(cloud.google.Token("ann"));
    EXPECT_EQ(UserHorseManager::GetActiveHorse()->name(), "Night Clover");
    // Stored afresh, it shows what has reached memory.
    PersistentData::SetDirty(false);
    RunFrames(1);
    const Json again = Json::parse(StoredJson());
    // Play time goes on during the frames run since the restart, so it is left out of the
    // comparison.
    saved["user"]["elapsedGameTime"] = again["user"]["elapsedGameTime"];
    EXPECT_EQ(Json::diff(saved, again).dump(), "[]");
  }
}

class Energy : public GameTest {
 protected:
  static std::string Countdown() {
    return TimedEnergyManager::Instance->GetTimeStringUntilNextRecharge();
  }
};

TEST_F(Energy, ComesBackByTheIntervalAlsoWhileTheGameIsClosed) {
  Player().SetEnergy(4);
  EXPECT_EQ(Countdown(), "10m ");
  // Three full intervals of ten minutes bring 4 up to 7. The 5m 55s left over count towards the
  // next point, which leaves 4m 5s.
  Skip(35min + 55s);
  EXPECT_EQ(Player().energy(), 7);
  EXPECT_EQ(Countdown(), "4m 5s");
  // Three missing points at 600 seconds each.
  EXPECT_EQ(TimedEnergyManager::Instance->GetSecondsUntilFullEnergy(), 1800);

  Clock::Advance(3h);
  Relaunch();
  EXPECT_EQ(Player().energy(), 10);
  // Although energy is full, the fill time moves on in whole intervals from 09:00. At 12:35:55
  // that gives 12:30, so the countdown keeps its rhythm.
  EXPECT_EQ(Player().lastEnergyFill().ToString(), "2027-01-04 12:30:00Z");
  EXPECT_EQ(Countdown(), "4m 5s");
}

TEST_F(Energy, WatchingTheCountdownDoesNotHoldUpALongInterval) {
  Variables().minBetweenEnergyRecharge = 90;
  Player().SetEnergy(0);
  Skip(15min);
  // Asking for the countdown must not restart the interval: 15 minutes and then 75 minutes and a
  // second complete the 90.
  EXPECT_EQ(Countdown(), "1h 15m ");
  Skip(75min + 1s);
  EXPECT_EQ(Player().energy(), 1);
}

TEST_F(Energy, OddTimesAndIntervalsDoNoHarm) {
  Player().SetEnergy(0);
  // A fill time in the future, as after the clock was set back, would mean a wait of hours. It is
  // pulled back to now, so one normal interval remains.
  Player().SetLastEnergyFill(DateTime::Now().AddHours(5));
  Skip(0s);
  EXPECT_EQ(Countdown(), "10m ");
  EXPECT_EQ(Player().lastEnergyFill(), DateTime::Now());

  // An interval of zero gives no energy, however long ago the last fill was. With one minute the
  // same distant date fills the player up, but not beyond 10.
  Variables().minBetweenEnergyRecharge = 0;
  Player().SetLastEnergyFill(DateTime::MinValue());
  Skip(0s);
  EXPECT_EQ(Player().energy(), 0);
  Variables().minBetweenEnergyRecharge = 1;
  Skip(0s);
  EXPECT_EQ(Player().energy(), 10);
}

}  // namespace
