/*
 * Follows a player's career through RegionDataManager, from the text table of races to the saved
 * progress. Completing the current mission of a race type moves that type's index in its region,
 * and the labels, the lock checks and the award for a finale all follow from those indexes. Most
 * tests change the shared instance through the fixture, while those about parsing and saving also
 * build a manager of their own. Events and log lines are collected and compared in order.
 */
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/MainRecord.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/online/awards/AwardItemManager.h"
#include "tests/game/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The reference is bound when the fixture is constructed, after its GameTest base, so the shared
// instance has to exist by then.
class Regions : public GameTest {
 protected:
  std::string Label(std::string_view type, int region) {
    return regions.GetFriendlyCountStringForMissionProgress(type, region).ToString();
  }

  RegionDataManager& regions = *RegionDataManager::Instance;
};

TEST_F(Regions, ReadsMissionLinesAndDropsTheFaultyOnes) {
  // The fields are region, race type, index, a word, reward, energy cost, four requirements,
  // length, weather, currency, surface and direction. Two entries share region 3, major and index
  // 2, and the later one, with reward 500, is the one that is kept.
  RegionDataManager table(
      "3~major~2~Old~1~1~1~1~1~1~sprint~clear~cash~dirt~normal\n"
      "3~major~2~Win~500~2~120~1.5~3~4~full~rainy~cash~grass~Reverse\n"
      "11~major~7~Win~500~2~120~0~0~0~full~rainy~cash~grass~Reverse\n"
      "3~steeplechase~1~Win~500~2~120~0~0~0~full~rainy~cash~grass~Reverse\n"
      "3~circuit~2~Win\n"
      "101~seasonal~1~Win~-5~x~y~0~0~0~Full~Rainy~seasonal~Grass~back\n");
  // The complaint about the short fifth entry comes before the one about region 11, which stands
  // earlier in the text. So the whole text is split before any race is given to a region. The 7 is
  // the race's index, not its region.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("MISSION_DATA, line 5"),
                                      "ERROR - MISSION HAS INVALID REGION. --- 7"));

  using enum RaceType::RaceWeather;
  const auto conditions = [](const Mission& m) {
    return std::tuple(m.length == RaceType::RaceLength::FULL, m.weather,
                      m.surface == RaceType::Surface::GRASS, m.IsReverse(), m.lockedreqs);
  };
  const Mission& major = *table.GetDebugMission(3, 2, "major");
  EXPECT_EQ(major.Identifier(), "tier3_major_index2");
  EXPECT_EQ(std::tuple(major.reward, major.energycost, major.currency),
            std::tuple(500u, 2, CollectibleType::Cash));
  EXPECT_EQ(std::tuple(major.req_attr1, major.req_attr2, major.req_attr3, major.req_attr4),
            std::tuple(120, 1.5, 3, 4));
  EXPECT_EQ(conditions(major), std::tuple(true, RAINY, true, true, true));

  // Values that cannot be used fall back instead of dropping the race: -5 and "x" become 0. The
  // words are matched by case, so "Full", "Rainy" and "Grass" do not count as full, rainy and
  // grass.
  const Mission& sloppy = *table.GetCurSeasonalMission(101);
  EXPECT_EQ(std::tuple(sloppy.reward, sloppy.energycost, sloppy.currency),
            std::tuple(0u, 0, CollectibleType::Seasonal));
  EXPECT_EQ(conditions(sloppy), std::tuple(false, CLEAR, false, false, false));
}

TEST_F(Regions, DownloadedLinesReplaceRacesUpToTheFirstFaultyOne) {
  // The entries are applied one after another. The first stays in force with its reward of 77, the
  // second has 2 of the 15 fields and ends the work, and the third is not reached, so race 2 keeps
  // its old reward.
  WDDynamicData::OnDataDownloaded.Raise(JsonView::Parse(R"({
    "upgrade_cost_overrides": {}, "upgrade_time_overrides": {}, "missions": {"Lines": [
      "1~circuit~1~Win~77~1~0~0~0~0~sprint~clear~cash~dirt~normal", "1~circuit",
      "1~circuit~2~Win~88~1~0~0~0~0~sprint~clear~cash~dirt~normal"]}})",
                                                        "download"));
  EXPECT_THAT(log.Take(), testing::Contains(HasSubstr("2 fields")));
  EXPECT_EQ(regions.GetCurAmateurMission()->reward, 77u);
  EXPECT_NE(regions.GetDebugMission(1, 2, "circuit")->reward, 88u);
}

TEST_F(Regions, MajorsOpenTheChampionshipAndDefeatTheRegion) {
  // The checks come before each win, so they cover 0 to 3 wins; the fourth win then opens the
  // championship, with one major still to go.
  for (int won = 0; won < 4; ++won) {
    EXPECT_EQ(Label("championship", 0), "Locked");
    EXPECT_FALSE(regions.IsLastEvent("major"));
    regions.CompleteMission(*regions.GetCurMajorMission());
  }
  EXPECT_EQ(Label("championship", 0), "1/5");
  EXPECT_TRUE(regions.IsLastEvent("major"));
  std::string message;
  // The question is asked of region 2 but answered from region 1, and the message is filled in
  // with how far the player has come there.
  EXPECT_FALSE(regions.IsPreviousRegionDefeated(2, message));
  EXPECT_EQ(message, "Tier 1 premier races won: 4/5");

  regions.CompleteMission(*regions.GetCurMajorMission());
  EXPECT_TRUE(regions.IsRegionDefeated());
  EXPECT_FALSE(regions.DidCompleteCircuitAndPremierInRegion());
  EXPECT_EQ(regions.GetCurMajorMission(), nullptr);
  // With no major left there is no current mission and the index falls back to 1, so 1 alone does
  // not mean that the first race comes next.
  EXPECT_EQ(regions.GetCurrentMajorMissionIndex(), 1);
  EXPECT_EQ(Label("major", 1), "Complete");
  EXPECT_EQ(Label("major", 2), "Locked");
}

TEST_F(Regions, StakesRepeatTrainingStaysAndAFinaleGivesItsTack) {
  // Training has four races and then starts again, hence 1 after 4.
  for (const int idx : {1, 2, 3, 4, 1}) {
    EXPECT_EQ(regions.GetCurTrainingMission()->idx, idx);
    regions.CompleteMission(*regions.GetCurTrainingMission());
  }
  EXPECT_EQ(Label("onlinestakes", 1), "");
  regions.CompleteMission(*regions.GetCurSeasonalTrainingMission(101));
  EXPECT_EQ(regions.GetCurRaceTypeIndexForRegion("training", 101), 1);

  // From 24, one win leads to the finale at 25/25, which gives nothing yet. Winning the finale
  // itself gives the whip and takes the index back to 1.
  regions.SetCurRaceTypeIndexForRegion("seasonal", 101, 24);
  regions.CompleteMission(*regions.GetCurSeasonalMission(101));
  EXPECT_EQ(Label("seasonal", 101), "25/25");
  EXPECT_FALSE(AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_WHIP));
  regions.CompleteMission(*regions.GetCurSeasonalMission(101));
  EXPECT_EQ(Label("seasonal", 101), "1/25");
  EXPECT_TRUE(AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_WHIP));
}

TEST_F(Regions, AnUnknownRegionIsLockedAndEmpty) {
  EXPECT_TRUE(regions.GetIsRegionLocked(42));
  EXPECT_FALSE(regions.IsRegionDefeated(42));
  EXPECT_EQ(regions.GetCurAmateurMission(42), nullptr);
  EXPECT_EQ(regions.GetCurrentMajorMissionIndex(42), 1);
  EXPECT_EQ(Label("circuit", 42), "");
  EXPECT_EQ(WDCountry::GetCountryFromRegion(42), CountryEnum::USA);
}

TEST_F(Regions, AViewedRegionBecomesCurrentOnlyWithAGrownHorse) {
  std::vector<std::string> events;
  const Referable listener;
  const auto note = [&](std::string what) {
    // what is copied because the returned handler outlives this call; events is a local of the
    // test and can be held by reference.
    return [&events, what](int region) { events.push_back(what + std::to_string(region)); };
  };
  RegionDataManager::OnRegionUnlocked.Subscribe(listener, note("unlocked "));
  RegionDataManager::OnRegionChange.Subscribe(listener, note("current "));
  RegionDataManager::OnViewRegionChange.Subscribe(listener, note("viewed "));

  regions.SetRegionLockStatus(4, false);
  EXPECT_EQ(regions.GetMaxRegionUnlocked(), 4);
  // The horse of tier 4 is not grown yet, so this call raises only "viewed 4". Once it is an adult
  // the same call raises "current 4" first and then "viewed 4".
  regions.ChangeCurViewingRegion(4);
  UserHorseManager::GetHorseByTier(4)->SetLifeStage(Horse::LifeStage::ADULT);
  regions.ChangeCurViewingRegion(4);
  regions.NextRegion();
  EXPECT_THAT(events, ElementsAre("unlocked 4", "viewed 4", "current 4", "viewed 4", "current 5"));
  EXPECT_EQ(UserHorseManager::GetActiveHorseTier(), 4) << "region 5 is locked";
}

TEST_F(Regions, ProgressSurvivesTheSave) {
  regions.SetRegionLockStatus(2, false);
  regions.ChangeCurRegion(2);
  regions.SetCurRaceTypeIndexForRegion("onlinestakes", 2, 3);
  regions.SetCurRaceTypeIndexForRegion("circuit", 2, 7);
  regions.SetHasSeenRegionBreedingPopup(2);
  MainRecord record;
  regions.WriteRecord(record);
  auto& saved = *record.regionDataManagerRecord;
  // The saved keys differ from the race type names: onlinestakes is kept as curIdxTraining and
  // circuit as curIdxAmateur. Under other keys, existing saves would lose this progress.
  EXPECT_EQ(saved.regions->at(2).curIdxTraining, 3);
  EXPECT_EQ(saved.regions->at(2).curIdxAmateur, 7);
  (*saved.regions)[42] = saved.regions->at(2);

  // A second manager shows that the values come from the record and not from the shared instance.
  // Region 42, added to the record above, is passed over.
  RegionDataManager read("");
  read.ReadRecord(record);
  EXPECT_EQ(read.CUR_REGION, 2);
  EXPECT_EQ(read.GetMaxRegionUnlocked(), 2);
  EXPECT_EQ(read.GetCurRaceTypeIndexForRegion("onlinestakes", 2), 3);
  EXPECT_TRUE(read.HasSeenBreedingPopupInRegion());
  EXPECT_FALSE(read.HasSeenRegionDefeatedPopup());
  EXPECT_EQ(read.GetRegionDataForTier(42), nullptr);

  // read still stands at region 2 from the first time, so 1 shows that a missing region resets it
  // and does not keep the old one.
  saved.currentRegionIdx.reset();
  read.ReadRecord(record);
  EXPECT_EQ(read.CUR_REGION, 1);
}

}  // namespace
