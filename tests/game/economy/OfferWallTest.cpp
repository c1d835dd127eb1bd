#include "engine/scene/Scenes.h"
#include "engine/ui/UiInspector.h"
#include "game/economy/offercodes/OfferCodeManager.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/foundation/config/WDDynamicData.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/InputLock.h"
#include "tests/game/Tap.h"
#include "tests/game/online/CannedServicesTest.h"

using namespace testing;

namespace {

using Amounts = WDOfferWallManager::CurrencyAmounts;

std::string Pending(std::string_view rewards) {
  return fmt::format(R"({{"errorType":"SUCCESS","payload":{{"pendingRewards":[{}]}}}})", rewards);
}
const platform::HttpResponse Marked{200, {}, R"({"errorType":"SUCCESS","payload":{}})"};

class OfferWallTest : public CannedServicesTest {
 protected:
  OfferWallTest() {
    Scenes::Load("UI");
    RunFrames(2);
  }

  // It connects as it starts, when there is a network.
  void StartWall() {
    wall = startUp->Add<WDOfferWallManager>();
    if (!OfferCodeManager::Instance) startUp->Add<OfferCodeManager>();
    RunFrames(10);
    sent.clear();
  }

  // What the check answered, once for each answer.
  std::vector<Amounts> Check(int times = 1) {
    std::vector<Amounts> answers;
    for (int i = 0; i < times; ++i) {
      WDOfferWallManager::CheckPendingOffers(
          world.Root(), [&](const Amounts& amounts) { answers.push_back(amounts); });
    }
    // Long enough for the credit to be saved and then marked.
    RunFrames(30);
    return answers;
  }
  static const User::List& Credited() { return Player().creditedOfferWallRewardIds(); }
  static bool Shows(std::string_view key) {
    const std::string text = iLoc::T(key).ToString();
    return std::ranges::any_of(UiInspector::VisibleLabels(), [&](const engine::Ref<Label>& label) {
      return label->Text().starts_with(text);
    });
  }

  engine::Ref<WDOfferWallManager> wall;
};

// The fault was to credit first and never remember it: a failed mark paid the rewards again.
TEST_F(OfferWallTest, RewardsArePaidOnceEvenWhenTheirMarkFails) {
  StartWall();
  const int premium = Player().premium();
  const uint32_t cash = Player().cash();
  const std::string rewards = Pending(
      R"({"id":"a","currency":"horseshoes","amount":5},{"id":"b","currency":"horseshoes","amount":3},)"
      R"({"id":"c","currency":"bucks","amount":1000},{"id":"d","currency":"gems","amount":7})");
  canned = {{200, {}, rewards}, {200, {}, R"({"errorType":"SYSTEM"})"}};
  EXPECT_THAT(Check(), ElementsAre(Amounts{{"cash", 1000}, {"premium", 8}}));
  EXPECT_EQ(Player().premium(), premium + 8);
  EXPECT_EQ(Player().cash(), cash + 1000);
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_THAT(sent[1].body, HasSubstr(R"("rewardIds":["a","b","c"])"));
  EXPECT_THAT(
      log.Take(),
      ElementsAre("[Offer Wall] Tapjoy reward for invalid currency gems",
                  "[Service.Tapjoy] Could not mark pending tapjoy rewards claimed: SYSTEM"));
  EXPECT_THAT(Credited(), ElementsAre("a", "b", "c"));

  canned = {{200, {}, rewards}, Marked};
  EXPECT_THAT(Check(), ElementsAre(IsEmpty()));
  EXPECT_EQ(Player().premium(), premium + 8);
  EXPECT_EQ(Player().cash(), cash + 1000);
  EXPECT_THAT(sent.back().body, HasSubstr(R"("rewardIds":["a","b","c"])"));
  EXPECT_THAT(Credited(), IsEmpty());
  log.Take();
}

TEST_F(OfferWallTest, TwoChecksAtOnceCreditOnce) {
  StartWall();
  const int premium = Player().premium();
  const std::string rewards = Pending(R"({"id":"a","currency":"horseshoes","amount":5})");
  canned = {{200, {}, rewards}, {200, {}, rewards}, Marked, Marked};
  EXPECT_THAT(Check(2), ElementsAre(Amounts{{"premium", 5}}, IsEmpty()));
  EXPECT_EQ(Player().premium(), premium + 5);
  EXPECT_THAT(Credited(), IsEmpty());
}

// The fault was to remember the credited ids at once and the wallet only with the next save: a run
// that ended in between lost the reward for good. Now the ids are saved with the wallet, and marked
// once that save is on the disk.
enum class RunEnds { AfterTheCredit, AfterTheSave, AfterTheMark };

class OfferWallRunEndsTest : public OfferWallTest, public WithParamInterface<RunEnds> {};

TEST_P(OfferWallRunEndsTest, ARewardIsPaidOnceWheneverTheRunEnds) {
  const std::string reward = Pending(R"({"id":"r","currency":"horseshoes","amount":5})");
  const auto isSent = [&](std::string_view action) {
    return std::ranges::any_of(
        sent, [&](const auto& request) { return request.body.find(action) != std::string::npos; });
  };
  StartWall();
  const int premium = Player().premium();
  // A run held in a race cannot save.
  if (GetParam() == RunEnds::AfterTheCredit) PersistentData::SetIsGameplayActive(true);
  canned = {{200, {}, reward}, Marked};
  WDOfferWallManager::CheckPendingOffers(world.Root(), {});
  const auto runUntil = [&](auto arrived) {
    for (int frame = 0; frame < 60 && !arrived(); ++frame) RunFrames(1);
    ASSERT_TRUE(arrived());
  };
  switch (GetParam()) {
    case RunEnds::AfterTheCredit:
      runUntil([&] { return Player().premium() == premium + 5; });
      RunFrames(30);
      EXPECT_FALSE(isSent("markrewardsclaimed"));
      break;
    case RunEnds::AfterTheSave:
      runUntil([&] {
        return StoredJson().find(R"("creditedOfferWallRewardIds":["r"])") != std::string::npos;
      });
      EXPECT_FALSE(isSent("markrewardsclaimed"));
      break;
    case RunEnds::AfterTheMark:
      runUntil([&] { return isSent("markrewardsclaimed"); });
      // Its answer comes, but what it changes is never saved.
      PersistentData::SetIsGameplayActive(true);
      RunFrames(5);
      EXPECT_THAT(Credited(), IsEmpty());
      break;
  }
  EXPECT_EQ(Player().premium(), premium + 5);

  // The next run asks again as it starts, and is told of the reward unless it has been marked.
  canned = {GetParam() == RunEnds::AfterTheMark ? platform::HttpResponse{200, {}, Pending("")}
                                                : platform::HttpResponse{200, {}, reward},
            Marked};
  Relaunch();
  sent.clear();
  startUp->Add<WDOfferWallManager>();
  RunFrames(30);
  EXPECT_EQ(Player().premium(), premium + 5);
  EXPECT_THAT(Credited(), IsEmpty());
  EXPECT_EQ(isSent("markrewardsclaimed"), GetParam() != RunEnds::AfterTheMark);
  Synchronize();
  EXPECT_THAT(StoredJson(), HasSubstr(R"("creditedOfferWallRewardIds":[])"));
}

INSTANTIATE_TEST_SUITE_P(Kills, OfferWallRunEndsTest,
                         Values(RunEnds::AfterTheCredit, RunEnds::AfterTheSave,
                                RunEnds::AfterTheMark));

// A stored record read in place of memory's, as the cloud's is after a sign-in, was never paid what
// memory was: the reward is not marked, and the next check pays it into the wallet that counts.
TEST_F(OfferWallTest, ARecordReadInPlaceOfMemoryIsPaidWhatItLacks) {
  StartWall();
  const int premium = Player().premium();
  const std::string reward = Pending(R"({"id":"r","currency":"horseshoes","amount":5})");
  PersistentData::SetIsGameplayActive(true);
  canned = {{200, {}, reward}};
  Check();
  EXPECT_EQ(Player().premium(), premium + 5);
  PersistentData::ForceDataLoadWithoutSync();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("dirty flag set")));
  PersistentData::SetIsGameplayActive(false);
  RunFrames(30);
  EXPECT_EQ(Player().premium(), premium);
  EXPECT_THAT(sent, SizeIs(1));

  canned = {{200, {}, reward}, Marked};
  EXPECT_THAT(Check(), ElementsAre(Amounts{{"premium", 5}}));
  EXPECT_EQ(Player().premium(), premium + 5);
  ASSERT_THAT(sent, SizeIs(3));
  EXPECT_THAT(sent[2].body, HasSubstr(R"("rewardIds":["r"])"));
}

// An earlier version kept its credited ids in a stored setting; they still count as paid.
TEST_F(OfferWallTest, IdsThatAnEarlierVersionStoredAreNotPaidAgain) {
  StartWall();
  platform::Current().Settings().SetString(WDOfferWallManager::CreditedRewardsSetting, R"(["a"])");
  const int premium = Player().premium();
  canned = {{200,
             {},
             Pending(R"({"id":"a","currency":"horseshoes","amount":5},)"
                     R"({"id":"b","currency":"horseshoes","amount":3})")},
            Marked};
  EXPECT_THAT(Check(), ElementsAre(Amounts{{"premium", 3}}));
  EXPECT_EQ(Player().premium(), premium + 3);
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_THAT(sent[1].body, HasSubstr(R"("rewardIds":["a","b"])"));
  EXPECT_FALSE(platform::Current().Settings().Has(WDOfferWallManager::CreditedRewardsSetting));
}

TEST_F(OfferWallTest, AFailedFetchCreditsNothing) {
  StartWall();
  const int premium = Player().premium();
  canned = {{200, {}, R"({"errorType":"AUTHENTICATION"})"}};
  EXPECT_THAT(Check(), ElementsAre(IsEmpty()));
  EXPECT_EQ(Player().premium(), premium);
  EXPECT_THAT(log.Take(), ElementsAre("[Service.Tapjoy] Could not retrieve pending tapjoy "
                                      "rewards: AUTHENTICATION"));
}

// The wall is heard without the title screen's connection, and its test offer pays through the
// backend, once for each player however often it is completed.
TEST_F(OfferWallTest, ACompletedTestOfferIsPaidOncePerPlayer) {
  StartWall();
  device->OfferWall().SetPresenter(world.Root(),
                                   [](const auto&, auto finished) { finished(true); });
  const uint32_t cash = Player().cash();
  for (int completion = 0; completion < 2; ++completion) {
    WDOfferWallManager::ShowCashOfferWall();
    RunFrames(10);
    EXPECT_FALSE(Utils::InputLock::IsLocked());
    Check();
  }
  EXPECT_EQ(Player().cash(), cash + 2500);
  EXPECT_THAT(Credited(), IsEmpty());
}

TEST_F(OfferWallTest, WithoutANetworkThePlayerIsToldAndLetGo) {
  device->Device().SwitchNetwork(false);
  StartWall();
  WDOfferWallManager::ShowPremiumOfferWall();
  RunFrames(10);
  EXPECT_FALSE(Utils::InputLock::IsLocked());
  EXPECT_TRUE(Shows("tapjoyFailedDownload"));
}

// Codes are one, whatever their case, and stay good for the run once read.
TEST_F(OfferWallTest, APromoCodeIsAcceptedOncePerPlayer) {
  StartWall();
  using Result = OfferCodeManager::CodeResult;
  OfferCodeManager& codes = *OfferCodeManager::Instance;
  WDDynamicData::OnDataDownloaded.Raise(
      JsonView::Parse(R"({"offer_codes": {"valid_codes": ["MiXed"]}})", "test"));
  WDDynamicData::OnDataDownloaded.Raise(JsonView::Parse(R"({"offer_codes": {}})", "test"));
  const std::pair<std::string, Result> cases[] = {
      {"SADDLEUP", Result::SUCCESS},  {"saddleup", Result::FAIL_ALREADYUSED},
      {"mixed", Result::SUCCESS},     {"MIXED", Result::FAIL_ALREADYUSED},
      {"", Result::FAIL_DOESNTEXIST}, {"saddle up", Result::FAIL_DOESNTEXIST},
  };
  for (const auto& [code, result] : cases) EXPECT_EQ(codes.CheckCode(code), result) << code;
  EXPECT_THAT(Player().usedCodes(), ElementsAre("saddleup", "mixed"));
  // The other readers of the configuration miss their keys.
  log.Take();
}

}  // namespace
