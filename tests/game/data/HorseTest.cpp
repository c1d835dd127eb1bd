/*
 * Checks how horses are created, valued, bred, saved and repaired. UserHorseManager holds one
 * horse per tier; a managed horse asks to be saved when it changes, and the manager turns the
 * stable into a MainRecord and back. The fixture takes such a record, lets a test damage it and
 * reads it in again, or looks for text in the stored JSON. Attribute tests work on loose Horse
 * objects, which need no stable.
 */
#include <gmock/gmock.h>

#include "game/data/save/MainRecord.h"
#include "tests/game/GameTest.h"

using namespace testing;
using LifeStage = Horse::LifeStage;

namespace {

class Horses : public GameTest {
 protected:
  // Takes a snapshot of the live stable. Edits to it have no effect on the horses until it is
  // passed to Read.
  static MainRecord Saved() {
    MainRecord record;
    UserHorseManager::Instance->WriteRecord(record);
    return record;
  }
  // Gives a reference into the record, so assignments change what is read later. The tier must be
  // present, since at throws otherwise.
  static HorseRecord& HorseIn(MainRecord& record, int tier) {
    return record.horseManagerRecord->horses->at(tier);
  }
  static void Read(const MainRecord& record) { UserHorseManager::Instance->ReadRecord(record); }
  static Horse& Own(int tier) { return *UserHorseManager::GetHorseByTier(tier); }

  bool Stored(std::string_view text) {
    // Changes are saved with a delay, so they have to be written out before the stored text is
    // searched. The match is literal, including the lack of spaces around colons.
    Synchronize();
    return StoredJson().find(text) != std::string::npos;
  }
};

}  // namespace

TEST_F(Horses, AFirstRunHasOneGrownHorseAndTheRestUnborn) {
  const UserHorseManager stable;
  // The eleven horses include tier 101, so tiers are keys and not positions.
  ASSERT_EQ(stable.horsesByTier.size(), 11);
  for (const auto& [tier, horse] : stable.horsesByTier) {
    EXPECT_EQ(horse->tier(), tier);
    EXPECT_EQ(horse->lifeStage(), tier == 1 ? LifeStage::ADULT : LifeStage::UNBORN);
    EXPECT_EQ(horse->adultDate().has_value(), tier == 1);
    EXPECT_FALSE(horse->isManaged());
  }
  EXPECT_EQ(stable.horsesByTier.at(101)->attributes(),
            HorseTypeManager::Instance->horseTable.at("101Standard").attributes());
}

TEST_F(Horses, OnlyAManagedHorseAndItsStatisticsSaveThemselves) {
  const auto horse = std::make_shared<Horse>(2);
  UserHorseManager::SetNextTierHorse(horse);
  // Comes after the horse has joined the stable, so being there is not enough to get it saved: the
  // flag decides.
  horse->SetIsManaged(false);
  horse->SetName("Unsaved");
  RunFrames(1);
  EXPECT_THAT(device->Sync().OpenOrCreateDataset("userdata")->Get("json").value_or(""),
              Not(HasSubstr("Unsaved")));

  horse->SetIsManaged(true);
  horse->SetName("Saved");
  EXPECT_TRUE(Stored(R"("name":"Saved")"));
  horse->SetStats({});
  // Lets the change made by SetStats be stored first. The winnings then have to reach the store
  // through the newly assigned statistics, which shows that these are connected to their horse.
  RunFrames(1);
  horse->AddToWinningsStat(777);
  EXPECT_TRUE(Stored(R"("totalEarnings":777)"));
}

TEST_F(Horses, AFoalCanGainItsFormAndAnAdultEveryUpgrade) {
  // The last four columns are the gains per attribute. For tier 3 they add up to 10, 1, 2 and 3,
  // which on a base of 100 gives the maxima 110, 101, 102 and 103. The line for tier 4 must not
  // count.
  UpgradeManager::Instance = std::make_shared<UpgradeManager>(
      "3~1~1~Harness~0~0~0~0~6~1~0~0\n3~1~2~Harness~0~0~0~0~4~0~0~0\n"
      "3~2~1~Feed~0~0~0~0~0~0~2~3\n4~1~1~Harness~0~0~0~0~50~50~50~50");
  Horse horse(3);
  EXPECT_THAT(horse.maxAttributes(), ElementsAre(110, 101, 102, 103));

  // A next level of 2 means that level 1 is owned, which is worth 6 and 1. The attributes rise to
  // 106 and 101, the 120 that is already higher stays, and the second call finds nothing to mend,
  // so there is one log line.
  horse.SetNextUpgradeLevel("1", 2);
  horse.SetAttr3(120);
  horse.EnsureUpgradeBasedMinimumAttributes();
  horse.EnsureUpgradeBasedMinimumAttributes();
  EXPECT_THAT(horse.attributes(), ElementsAre(106, 101, 120, 100));
  EXPECT_THAT(log.Take(), ElementsAre("Detected missing upgrade attributes!  Fixing..."));

  horse.SetLifeStage(LifeStage::FOAL);
  horse.SetMinAttributes({200, 200, 200, 200});
  horse.ComputeMaxAttributeValues();
  // A foal's maximum is its minimum plus ten, 210, whatever upgrades exist. The repair leaves a
  // foal alone, so the first attribute stays at 106 although the minimum is 200.
  horse.EnsureUpgradeBasedMinimumAttributes();
  EXPECT_THAT(horse.maxAttributes(), Each(210));
  EXPECT_EQ(horse.attr1(), 106);
}

TEST_F(Horses, ResultsMakeAHorsesValueWhichNeverWraps) {
  Horse horse(1);
  horse.SetAttr1(100.9f);
  horse.AddToWinningsStat(50);
  EXPECT_EQ(horse.GetHorseValue(), 29'900);

  horse.AddToWinningsStat(950);
  for (const int place : {1, 3}) horse.UpdateFinishStat(place);
  EXPECT_EQ(horse.stats().horseValue(), 12'100);
  // A second and a fourth place lower the value from 12,100 to 3,100 with winnings unchanged at
  // 1000, so poorer results can cost a horse value.
  for (const int place : {2, 4}) horse.UpdateFinishStat(place);
  EXPECT_EQ(horse.stats().horseValue(), 3'100);

  // The slower 30 after the 29 must not replace it, and sprint times leave the other record at its
  // initial 999.
  for (const float time : {31.f, 29.f, 30.f}) horse.UpdateBestSprintRaceTimeStat(time);
  EXPECT_EQ(horse.stats().fastestSprint(), 29);
  EXPECT_EQ(horse.stats().fastestFull(), 999);

  // Four billion is beyond the largest int, 2,147,483,647. The total stops there, and the value
  // derived from it must not overflow either.
  horse.AddToWinningsStat(4'000'000'000);
  EXPECT_EQ(horse.stats().totalEarnings(), INT_MAX);
  EXPECT_EQ(horse.GetHorseValue(), INT_MAX);
}

TEST_F(Horses, ABredFoalTakesAfterItsParentAndSurvivesARestart) {
  const auto parent = HorseTypeManager::Instance->GetHorseFromKey("4Hybrid");
  parent->SetTier(4);
  parent->SetAttributes({401, 402, 403, 404});
  parent->SetMinAttributes({391, 392, 393, 394});
  parent->SetBreed("hybrid");
  parent->SetHorsecolor("Horse_Tiger");
  parent->SetMane("Mane_White");
  Own(1).SetJockeycolor("Shirt_Japan");
  // Coat, breed and mane come from the first horse, the silks and the jockey's name from the
  // second.
  const auto bred = HorseTypeManager::Instance->GetNewBredHorse(*parent, Own(1));
  UserHorseManager::SetNextTierHorse(bred, 4);
  // These changes come after the foal has joined the stable, so they are saved only if it is
  // managed by then.
  bred->SetHybridColorMod({1, 0.5f, 0.25f, 1});
  bred->SetTotalTrainingSessions(3);
  bred->SetUpgradeLevelIndex("2", 5);
  Synchronize();
  Relaunch();

  const auto foal = UserHorseManager::GetFoalIfExists();
  ASSERT_EQ(foal, UserHorseManager::GetHorseByTier(4));
  // A different object shows that the foal was really loaded from the save, not kept in memory
  // across the restart.
  ASSERT_NE(foal, bred);
  EXPECT_THAT(foal->attributes(), ElementsAre(401, 402, 403, 404));
  // Each maximum is ten above the inherited attribute, 401 giving 411; the parent's lower minimum
  // of 391 is not passed on.
  EXPECT_THAT(foal->maxAttributes(), ElementsAre(411, 412, 413, 414));
  EXPECT_THAT((std::array{foal->name(), foal->breed(), foal->horsecolor(), foal->mane(),
                          foal->jockeycolor(), foal->jockeyname()}),
              ElementsAre(bred->name(), "hybrid", "Horse_Tiger", "Mane_White", "Shirt_Japan",
                          Own(1).jockeyname()));
  EXPECT_EQ(foal->adultDate()->ToString(), "2027-01-08 09:00:00Z");
  EXPECT_EQ(foal->hybridColorMod(), (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(foal->totalTrainingSessions(), 3);
  // The index names the next level to get, so 5 means that 4 was the last one reached.
  EXPECT_EQ(foal->GetLastUpgradeLevel("2"), 4);
}

TEST_F(Horses, AHorseThatIsHeldAcrossAReadIsStillTheSavedOne) {
  const auto held = UserHorseManager::GetActiveHorse();
  held->finishPos = 4;
  MainRecord record = Saved();
  HorseIn(record, 1).name = "From Afar";
  int announcements = 0;
  UserHorseManager::OnUserHorseDataChanged.Subscribe(startUp, [&] { ++announcements; });
  // An empty record changes nothing and announces nothing, so the two reads make one announcement.
  Read({});
  Read(record);
  // The callback refers to a local counter, so it must be removed before the test returns.
  UserHorseManager::OnUserHorseDataChanged.Unsubscribe(startUp);

  EXPECT_EQ(announcements, 1);
  // Reading updates the existing object instead of replacing it. Pointers held elsewhere stay
  // valid, finishPos survives because the read does not touch it, and later changes are still
  // saved.
  EXPECT_EQ(held->name(), "From Afar");
  EXPECT_EQ(held->finishPos, 4);
  held->SetName("Changed Later");
  EXPECT_TRUE(Stored("Changed Later"));
}

TEST_F(Horses, AFaultyOrOlderRecordIsRepaired) {
  // Gives region 1 progress from which a missing count of major wins can be rebuilt: index 3 means
  // two wins. Horse 3 loses its count below and gets 2, while horse 2 keeps its stored 0.
  RegionDataManager::Instance->GetRegionDataForTier(1)->curIdxMajor = 3;
  Own(101).SetLifeStage(LifeStage::ADULT);
  MainRecord record = Saved();
  // Horse 2 was unborn and has no adult date, so as a foal it could not tell when to grow up; it
  // is read as an adult.
  HorseIn(record, 2).lifeStage = "foal";
  HorseIn(record, 3).stats->majorRacesWon.reset();
  // The key in the map outranks the tier inside the record, so this horse is put back to tier 4
  // with one log line.
  HorseIn(record, 4).tier = 2;
  HorseIn(record, 5) = {.tier = 5};
  // Horse 101 is an adult in memory, but a tier that the record lacks starts again as unborn.
  record.horseManagerRecord->horses->erase(101);
  record.horseManagerRecord->activeHorseTier = 55;
  Read(record);

  EXPECT_EQ(Own(2).lifeStage(), LifeStage::ADULT);
  EXPECT_EQ(Own(3).stats().majorRacesWon(), 2);
  EXPECT_EQ(Own(2).stats().majorRacesWon(), 0);
  EXPECT_EQ(Own(4).tier(), 4);
  EXPECT_THAT(Own(4).attributes(), Each(400));
  EXPECT_THAT(Own(4).minAttributes(), Each(400));
  EXPECT_EQ(Own(5).horsecolor(), "Horse_Black");
  EXPECT_EQ(Own(101).lifeStage(), LifeStage::UNBORN);
  EXPECT_EQ(UserHorseManager::GetActiveHorseTier(), 10);
  EXPECT_THAT(log.Take(), Contains("Detected incorrect tier!  Fixing...").Times(1));
}

TEST_F(Horses, TiersAreHeldWithinTheCareer) {
  // Tiers below the range become 1 and unknown ones above it 10, each with a log line. 101 is
  // valid and passes silently.
  for (const auto& [asked, active] : {std::pair{0, 1}, {101, 101}, {15, 10}}) {
    UserHorseManager::SetActiveTier(asked);
    EXPECT_EQ(UserHorseManager::GetActiveHorse()->tier(), active);
  }
  EXPECT_THAT(log.Take(),
              ElementsAre("Tried to set a horse's tier to 0, clamping!", HasSubstr("15")));

  const auto foal = std::make_shared<Horse>(10);
  // The loop left tier 10 active. There is no tier after it, so the new horse takes place 10 and
  // no place 11 appears.
  UserHorseManager::SetNextTierHorse(foal);
  EXPECT_EQ(UserHorseManager::GetHorseByTier(10), foal);
  EXPECT_EQ(UserHorseManager::GetHorseByTier(11), nullptr);
}

TEST_F(Horses, BreedingIsOfferedUntilThereIsAFoalOrTheNextRegionOpens) {
  EXPECT_TRUE(UserHorseManager::IsBreedingAvailable());
  Own(2).SetLifeStage(LifeStage::FOAL);
  EXPECT_FALSE(UserHorseManager::IsBreedingAvailable());
  Own(2).SetLifeStage(LifeStage::UNBORN);
  // Opening region 2 ends the offer even though its horse is unborn again.
  RegionDataManager::Instance->SetRegionLockStatus(2, false);
  EXPECT_FALSE(UserHorseManager::IsBreedingAvailable());
}

TEST_F(Horses, ACoatThatIsOnlyTriedOnIsNotOwned) {
  UserHorseManager::SwitchActiveHorseSkin("Horse_Tiger", "hybrid", false);
  UserHorseManager::SwitchActiveHorseSkin("Horse_Premium_Camo", "premium", true);
  EXPECT_EQ(Own(1).horsecolor(), "Horse_Premium_Camo");
  EXPECT_EQ(Own(1).breed(), "premium");
  EXPECT_THAT(Player().purchasedHorseTextures(), ElementsAre("Horse_Premium_Camo"));
  EXPECT_THAT(Player().unlockedHorseTextures(), ElementsAre("Horse_Premium_Camo"));
}
