/*
 * Follows mystery boxes from a line of their table to the paid prize: how a line is read, how a
 * box is drawn by weight within its class, when the crown box can be claimed, and that a box pays
 * once. Tests of the payout use boxes of known cash, hand one out through ClaimCrownBox or
 * HandOut, open or close its popup and read the balance. The steps share the player's state:
 * crowns, the date of the last claim, and the wallet, which have to be set before a claim.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/ads/OBAdsManager.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/boxes/MysteryBoxSpeedupPopup.h"
#include "game/ui/ScreenManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;

namespace {

using Date = User::Date;
constexpr double Day = MysteryBoxManager::CROWN_BOX_WAIT_SECONDS;

class MysteryBoxTest : public GameTest {
 protected:
  MysteryBoxTest() {
    Scenes::Load("UI");
    // The ad managers are needed by the speed-up popup, whose button shows a video.
    startUp->Add<OBAdsManager>();
    startUp->Add<AdManager>();
    boxes = startUp->Add<MysteryBoxManager>();
    RunFrames(3);
    Player().SetCash(0);
    Player().SetPremium(0);
  }

  void PressBack() {
    Input::Push(KeyEvent{Key::Back, true});
    Input::Push(KeyEvent{Key::Back, false});
    RunFrames(2);
  }
  // Waits for the drop, then taps through every prize.
  void OpenAll() {
    RunSeconds(1.6f);
    // The limit of eight taps keeps a popup that never closes from hanging the test; the
    // expectation below then reports it.
    for (int taps = 0; taps < 8 && FindObject("PopupMysteryBox"); ++taps) {
      Tap("PopupMysteryBox/Scrim");
      RunSeconds(1.5f);
    }
    EXPECT_FALSE(FindObject("PopupMysteryBox"));
  }
  // Ten crowns are the price of one crown box. The last claim is dated back by the given seconds,
  // so Day - 1800 leaves 1800 seconds to wait, and the default leaves none.
  void ReadyTheCrownBox(double secondsSinceClaim = Day) {
    Player().SetRaceCrowns(10);
    Player().SetLastCrownBoxClaimDate(Date::Now().AddSeconds(-secondsSinceClaim));
  }
  // Each box also holds 2 premium. The id is made from the weight alone, so boxes of equal weight
  // share an id; compare the pointers to tell them apart.
  static std::shared_ptr<MysteryBox> Box(CollectibleClass type, int weight, int cash) {
    auto box = std::make_shared<MysteryBox>();
    box->Id = "box" + std::to_string(weight);
    box->Class = type;
    box->Weight = weight;
    box->CollectibleRewards = {{CollectibleType::Cash, cash}, {CollectibleType::Premium, 2}};
    return box;
  }

  engine::Ref<MysteryBoxManager> boxes;
};

// The fields, parted by "~", are id, class, cash and its sprite, premium and its sprite, then the
// weight. The first line thus gives 12000 cash, 5 premium and a weight of 40, and the case of
// "GoLd" does not matter.
TEST_F(MysteryBoxTest, ATableLineIsABoxOnlyWhenItHoldsSomethingAndCanBeDrawn) {
  const auto gold =
      MysteryBoxManager::CreateMysteryBoxFromLine("g~GoLd~12000~Cash02~5~Gold01~40~~");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->Id, "g");
  EXPECT_EQ(gold->Class, CollectibleClass::Gold);
  EXPECT_EQ(gold->Weight, 40);
  ASSERT_EQ(gold->CollectibleRewards.size(), 2u);
  EXPECT_EQ(gold->CollectibleRewards[0].Item.ItemType, CollectibleType::Cash);
  EXPECT_EQ(gold->CollectibleRewards[0].Amount, 12000);
  EXPECT_EQ(gold->CollectibleRewards[0].Item.SpriteName, "Cash02");
  EXPECT_EQ(gold->CollectibleRewards[1].Item.ItemType, CollectibleType::Premium);
  EXPECT_EQ(gold->CollectibleRewards[1].Amount, 5);
  // The table's "bronze" is the Basic class. An empty premium field adds no reward.
  EXPECT_EQ(MysteryBoxManager::CreateMysteryBoxFromLine("b~bronze~10~Cash01~~~1~~")->Class,
            CollectibleClass::Basic);
  // This line has a weight of 3 but holds nothing, the next holds 10 cash but has a weight of 0.
  // Both give null, and only the second is logged.
  EXPECT_FALSE(MysteryBoxManager::CreateMysteryBoxFromLine("e~silver~~~~~3~~"));
  EXPECT_FALSE(MysteryBoxManager::CreateMysteryBoxFromLine("w~silver~10~Cash01~~~0~~"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no weight")));
  // The shipped table gives every class something.
  for (const auto type : {CollectibleClass::Basic, CollectibleClass::Silver, CollectibleClass::Gold,
                          CollectibleClass::Platinum, CollectibleClass::Legendary}) {
    EXPECT_FALSE(boxes->GetBoxFromClass(type)->CollectibleRewards.empty());
  }
  EXPECT_EQ(MysteryBoxManager::ConvertCollectibleClassToHorseRarity(CollectibleClass::Basic, 9),
            PremiumHorseRarity::UNCOMMON);
  EXPECT_EQ(
      MysteryBoxManager::ConvertCollectibleClassToHorseRarity(CollectibleClass::Legendary, 34),
      PremiumHorseRarity::VERY_RARE);
  EXPECT_EQ(MysteryBoxManager::ConvertCollectibleClassToHorseRarity(CollectibleClass::Gold, 35),
            PremiumHorseRarity::UNCOMMON);
}

// Silver's weights are 3 and 1, so the heavy box should come up in 3 / (3 + 1) = 0.75 of the
// draws. The gold box of weight 50 must not enter the sum. With 4000 draws the standard deviation
// is about 0.007, so a margin of 0.03 rarely fails by chance.
TEST_F(MysteryBoxTest, TheDrawFollowsTheWeightsWithinAClass) {
  const auto heavy = Box(CollectibleClass::Silver, 3, 100);
  const auto light = Box(CollectibleClass::Silver, 1, 100);
  boxes->mysteryBoxDefinitions = {Box(CollectibleClass::Gold, 50, 100), heavy, light};
  int heavyDraws = 0;
  constexpr int Draws = 4000;
  for (int i = 0; i < Draws; ++i) {
    const auto box = boxes->GetBoxFromClass(CollectibleClass::Silver);
    ASSERT_TRUE(box == heavy || box == light);
    heavyDraws += box == heavy;
  }
  EXPECT_NEAR(heavyDraws / double(Draws), 0.75, 0.03);
  // A class without boxes gives an empty one, which is never handed out.
  const auto empty = boxes->GetBoxFromClass(CollectibleClass::Platinum);
  // The result is an empty box and not null, so callers have to look at its contents. HandOut and
  // CreateMysteryBoxPopup both refuse it, each with its own log message.
  EXPECT_TRUE(empty->Id.empty() && empty->CollectibleRewards.empty());
  EXPECT_FALSE(MysteryBoxManager::HandOut(empty));
  ScreenManager::Instance->CreateMysteryBoxPopup(empty);
  RunFrames(2);
  EXPECT_FALSE(FindObject("PopupMysteryBox"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("not handed out"), HasSubstr("not opened")));
}

// -1 means that the wait is over. With 0.4 seconds left the answer is 0, and the box can already
// be claimed, so a test for "available" must accept both.
TEST_F(MysteryBoxTest, TheCrownBoxWaitsADayLessAnHourForEachVideo) {
  ReadyTheCrownBox(Day);
  EXPECT_EQ(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), -1);
  ReadyTheCrownBox(Day - 0.4);
  EXPECT_EQ(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), 0);
  EXPECT_TRUE(MysteryBoxManager::IsCrownBoxClaimable());
  ReadyTheCrownBox(Day - 1800);
  EXPECT_EQ(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), 1800);
  // Ten crowns are in hand here, so the refusal comes from the wait alone.
  EXPECT_FALSE(MysteryBoxManager::ClaimCrownBox());
  // One video takes off more than the 1800 seconds left, and the result is -1 and not a larger
  // negative number.
  MysteryBoxManager::ReduceMysteryBoxTimer(MysteryBoxSpeedupPopup::AdSecondsReduced);
  EXPECT_EQ(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), -1);
  // Now the wait is over and the crowns are one short: both conditions have to hold.
  Player().SetRaceCrowns(9);
  EXPECT_FALSE(MysteryBoxManager::ClaimCrownBox());
}

// The crown box costs its crowns and starts the wait; a box of the same definition from the daily
// bonus costs neither.
TEST_F(MysteryBoxTest, OnlyTheCrownBoxTakesCrownsAndStartsTheWait) {
  const auto silver = Box(CollectibleClass::Silver, 1, 5000);
  // All three classes pay the same 5000, so the expected cash does not depend on which class is
  // given.
  boxes->mysteryBoxDefinitions = {silver, Box(CollectibleClass::Basic, 1, 5000),
                                  Box(CollectibleClass::Gold, 1, 5000)};
  ReadyTheCrownBox();
  ASSERT_TRUE(MysteryBoxManager::ClaimCrownBox());
  OpenAll();
  EXPECT_EQ(Player().raceCrowns(), 0);
  EXPECT_EQ(Player().cash(), 5000u);
  EXPECT_EQ(Player().premium(), 2);
  // A new wait has begun. The 60 seconds allow for the time spent opening the box.
  EXPECT_GT(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), Day - 60);
  // Claiming must not flag the shared definition, or a later box drawn from it would cost crowns
  // too.
  EXPECT_FALSE(silver->IsCrownBox);

  // Four crowns and the noted claim date would both show a change if the bonus box were treated as
  // a crown box.
  Player().SetRaceCrowns(4);
  const Date claimed = Player().lastCrownBoxClaimDate();
  ASSERT_TRUE(MysteryBoxManager::HandOut(boxes->GetProgressiveBonusBoxForUser()));
  OpenAll();
  EXPECT_EQ(Player().raceCrowns(), 4);
  EXPECT_EQ(Player().lastCrownBoxClaimDate(), claimed);
  EXPECT_EQ(Player().cash(), 10000u);
}

// The crown box takes its crowns only when opened; until then a second claim gives nothing.
TEST_F(MysteryBoxTest, ACrownBoxStillUnopenedStandsInTheWayOfAnother) {
  boxes->mysteryBoxDefinitions = {Box(CollectibleClass::Silver, 1, 400),
                                  Box(CollectibleClass::Basic, 1, 400),
                                  Box(CollectibleClass::Gold, 1, 400)};
  ReadyTheCrownBox();
  ASSERT_TRUE(MysteryBoxManager::ClaimCrownBox());
  RunFrames(2);
  // The ten crowns are still in hand and the old claim date still stands, so neither of them can
  // refuse this claim; the unopened box has to.
  EXPECT_FALSE(MysteryBoxManager::ClaimCrownBox());
  OpenAll();
  EXPECT_EQ(Player().cash(), 400u);
  EXPECT_EQ(Player().raceCrowns(), 0);
}

// A box closed before it is opened is still the player's, and is paid once.
TEST_F(MysteryBoxTest, ABoxLeftUnopenedIsPaidOnce) {
  // Runs once for a box handed out and once for a crown box, since only the latter has crowns to
  // pay.
  for (const bool isCrownBox : {false, true}) {
    Player().SetCash(0);
    boxes->mysteryBoxDefinitions = {Box(CollectibleClass::Silver, 1, 700),
                                    Box(CollectibleClass::Basic, 1, 700),
                                    Box(CollectibleClass::Gold, 1, 700)};
    ReadyTheCrownBox();
    isCrownBox ? MysteryBoxManager::ClaimCrownBox()
               : MysteryBoxManager::HandOut(boxes->GetBoxFromClass(CollectibleClass::Gold));
    // 0.7 seconds is well before the 1.6 that OpenAll waits for the drop, so Back arrives while
    // the box is still closed.
    RunSeconds(0.7f);
    PressBack();
    EXPECT_FALSE(FindObject("PopupMysteryBox"));
    // The extra seconds give a second payment time to show up: the cash must be 700 and not 1400.
    RunSeconds(3);
    EXPECT_EQ(Player().cash(), 700u);
    // Closing the crown box early still costs its ten crowns; the other box leaves them alone.
    EXPECT_EQ(Player().raceCrowns(), isCrownBox ? 0 : 10);
    // Clears the screen, so that the next round starts without a popup of this one.
    ScreenManager::Instance->CloseAnyPopups();
    RunSeconds(1);
  }
}

// The speed-up popup stays beneath the box it has handed out; its claim must not give another.
TEST_F(MysteryBoxTest, TheSpeedupPopupHandsOutOneBoxForTenCrowns) {
  boxes->mysteryBoxDefinitions = {Box(CollectibleClass::Silver, 1, 300),
                                  Box(CollectibleClass::Basic, 1, 300),
                                  Box(CollectibleClass::Gold, 1, 300)};
  ReadyTheCrownBox();
  ScreenManager::Instance->CreateMysteryBoxSpeedupPopup();
  RunSeconds(1.5f);
  ASSERT_TRUE(Tap("ClaimButton"));
  RunFrames(2);
  const auto popup = FindObject("MysteryBoxSpeedupPopup")->Get<MysteryBoxSpeedupPopup>();
  OpenAll();
  // The handler is called directly, as a late click would do it. By now the crowns are spent and
  // the wait has begun, so no second box may appear.
  popup->OnClaimClicked();
  RunFrames(2);
  EXPECT_FALSE(FindObject("PopupMysteryBox"));
  EXPECT_EQ(Player().cash(), 300u);
  // The popup needs time to change from the claim button to the countdown.
  RunSeconds(1.5f);
  EXPECT_FALSE(popup->ClaimButton->IsActiveInHierarchy());
  EXPECT_TRUE(popup->CountdownObjects->IsActiveInHierarchy());
}

TEST_F(MysteryBoxTest, AWatchedVideoTakesAnHourOffAndASkippedOneNothing) {
  ReadyTheCrownBox(Day - 1800);
  // Three of the ten crowns leave seven to win, the number the popup shows at the end.
  Player().SetRaceCrowns(3);
  ScreenManager::Instance->CreateMysteryBoxSpeedupPopup();
  RunSeconds(1.5f);
  ASSERT_TRUE(Tap("WatchAdButton"));
  RunFrames(3);
  ASSERT_TRUE(Tap("SkipButton"));
  RunFrames(3);
  // The skipped video took nothing off. The margin of 5 covers the seconds that pass while the
  // test runs.
  EXPECT_NEAR(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), 1800, 5);
  ASSERT_TRUE(Tap("WatchAdButton"));
  // The ad can be closed only after it has played to its end, hence the six seconds.
  RunSeconds(6);
  ASSERT_TRUE(Tap("HouseAd/CloseButton"));
  RunSeconds(1.5f);
  EXPECT_EQ(MysteryBoxManager::GetSecondsUntilCrownBoxAvailable(), -1);
  // The wait is over, but seven crowns are still to be won.
  const auto popup = FindObject("MysteryBoxSpeedupPopup")->Get<MysteryBoxSpeedupPopup>();
  EXPECT_TRUE(popup->CrownsRemainingObjects->IsActiveInHierarchy());
  EXPECT_FALSE(popup->ClaimButton->IsActiveInHierarchy());
  EXPECT_EQ(popup->CrownsRemainLabel->Text(), "7");
}

}  // namespace

namespace {

// A coat is shown with its name and head, and is the player's once the box has been opened.
TEST_F(MysteryBoxTest, ACoatFromABoxIsUnlocked) {
  // The loop keeps the last coat that is still locked. The test needs at least one, since a coat
  // already owned would prove nothing.
  std::shared_ptr<PremiumHorse> coat;
  for (const auto& candidate : PremiumHorseManager::Instance->GetPremiumHorses()) {
    if (!candidate->isUnlocked) coat = candidate;
  }
  ASSERT_TRUE(coat);
  auto box = Box(CollectibleClass::Gold, 1, 100);
  CollectibleReward prize(CollectibleType::HorseSkin, 1);
  prize.Item.Id = coat->id;
  prize.Item.SpriteName = coat->id;
  prize.Item.HorseSkin = coat;
  // The coat joins the cash and premium that Box put in, and the 100 cash must still be paid
  // beside it.
  box->CollectibleRewards.push_back(prize);
  ASSERT_TRUE(MysteryBoxManager::HandOut(box));
  OpenAll();
  EXPECT_THAT(Player().unlockedHorseTextures(), Contains(coat->id));
  EXPECT_EQ(Player().cash(), 100u);
}

}  // namespace
