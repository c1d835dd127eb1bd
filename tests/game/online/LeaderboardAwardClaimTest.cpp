#include <nlohmann/json.hpp>

#include "game/data/save/RecordJson.h"
#include "game/foundation/core/WDUtils.h"
#include "game/online/awards/LeaderboardAwardClaim.h"
#include "platform/Platform.h"
#include "tests/game/online/CannedServicesTest.h"

using namespace testing;

namespace {

using Wendrel::WebServices::AwardsInterface;

AwardsInterface::Award Prize(const std::string& id, int64_t cash, int64_t premium) {
  return {"leaderboard", id, {{"cash", cash}, {"premium", premium}}, "{}"};
}

class LeaderboardAwardClaimTest : public CannedServicesTest {
 protected:
  // Starts a claim and runs a few frames: "claimed CASH PREMIUM", the reason of the failure, or
  // "no answer".
  std::string Claim(const std::optional<AwardsInterface::AwardList>& awards) {
    outcome = "no answer";
    LeaderboardAwardClaim::ClaimRewards(
        world.Root(), awards,
        [&](const LeaderboardAwardClaim::Totals& totals, const AwardsInterface::AwardList&) {
          outcome = fmt::format("claimed {} {}", totals.cash, totals.premium);
        },
        [&](const std::string& reason) { outcome = "failed: " + reason; });
    RunFrames(10);
    return outcome;
  }
  int ClaimsSent() const {
    return static_cast<int>(std::ranges::count_if(sent, [](const platform::HttpRequest& request) {
      return request.body.find("claimawards") != std::string::npos;
    }));
  }

  // Late answers come here too.
  std::string outcome;

  static std::string Wallet() { return fmt::format("{} {}", Player().cash(), Player().premium()); }

  static inline const platform::HttpResponse ClaimRefused{200, {}, R"({"errorType":"SYSTEM"})"};
  static inline const platform::HttpResponse Claimed{
      200, {}, R"({"errorType":"SUCCESS","payload":{}})"};
};

TEST_F(LeaderboardAwardClaimTest, AnAwardIsPaidOnceHoweverOftenItsClaimFails) {
  const uint32_t cash = Player().cash();
  const int premium = Player().premium();
  const AwardsInterface::AwardList won{Prize("a1", 700, 0), Prize("a2", 0, 5), Prize("a1", 700, 0)};

  canned = {ClaimRefused, ClaimRefused};
  EXPECT_EQ(Claim(won), "failed: failed to claim");
  EXPECT_EQ(Claim(won), "failed: failed to claim");
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 700, premium + 5));
  EXPECT_THAT(Player().paidLeaderboardAwardIds(), ElementsAre("a1", "a2"));
  EXPECT_THAT(log.Take(), Each(HasSubstr("Could not claimawards: SYSTEM")));
  EXPECT_FALSE(platform::Current().Settings().Has(LeaderboardAwardClaim::PaidAwardsSetting));

  // Both the wallet and the ids that it was paid outlast the game, in its save.
  Relaunch();
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 700, premium + 5));
  EXPECT_THAT(Player().paidLeaderboardAwardIds(), ElementsAre("a1", "a2"));
  canned = {Claimed};
  EXPECT_EQ(Claim(AwardsInterface::AwardList{Prize("a1", 700, 0), Prize("a2", 0, 5),
                                             Prize("a3", 100, 0)}),
            "claimed 800 5");
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 800, premium + 5));
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  Synchronize();
  EXPECT_THAT(StoredJson(), HasSubstr(R"("paidLeaderboardAwardIds":[])"));
}

// An earlier version kept the paid ids in a stored setting: they still count as paid and are
// claimed, and those the backend no longer lists are forgotten.
TEST_F(LeaderboardAwardClaimTest, IdsThatAnEarlierVersionStoredAreClaimedAndNotPaidAgain) {
  platform::Current().Settings().SetString(LeaderboardAwardClaim::PaidAwardsSetting,
                                           R"(["a1","claimed-long-ago"])");
  const uint32_t cash = Player().cash();
  canned = {ClaimRefused, Claimed};
  const AwardsInterface::AwardList won{Prize("a1", 700, 0), Prize("a2", 100, 0)};
  EXPECT_EQ(Claim(won), "failed: failed to claim");
  EXPECT_EQ(platform::Current().Settings().GetString(LeaderboardAwardClaim::PaidAwardsSetting, ""),
            R"(["a1"])");
  log.Take();
  EXPECT_EQ(Claim(won), "claimed 800 0");
  EXPECT_EQ(Player().cash(), cash + 100);
  EXPECT_THAT(sent.back().body, HasSubstr(R"("awardIds":["a1","a2"])"));
  EXPECT_FALSE(platform::Current().Settings().Has(LeaderboardAwardClaim::PaidAwardsSetting));
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
}

// The fault was to keep the paid ids in a setting beside the save: a run could store one and not
// the other. Now the ids travel in the save with the wallet, and the claim waits for the disk.
enum class RunEnds { AfterThePayment, AfterTheSave, AfterTheClaim };

class LeaderboardAwardRunEndsTest : public LeaderboardAwardClaimTest,
                                    public WithParamInterface<RunEnds> {};

TEST_P(LeaderboardAwardRunEndsTest, AnAwardIsPaidOnceWheneverTheRunEnds) {
  const uint32_t cash = Player().cash();
  const AwardsInterface::AwardList won{Prize("a1", 700, 0)};
  const auto runUntil = [&](auto arrived) {
    for (int frame = 0; frame < 60 && !arrived(); ++frame) RunFrames(1);
    ASSERT_TRUE(arrived());
  };
  const auto isStored = [&] {
    return StoredJson().find(R"("paidLeaderboardAwardIds":["a1"])") != std::string::npos;
  };
  canned = {Claimed};
  LeaderboardAwardClaim::ClaimRewards(world.Root(), won, {}, {});
  switch (GetParam()) {
    case RunEnds::AfterThePayment:
      // A race that starts at once holds the save.
      PersistentData::SetIsGameplayActive(true);
      RunFrames(30);
      EXPECT_FALSE(isStored());
      EXPECT_EQ(ClaimsSent(), 0);
      break;
    case RunEnds::AfterTheSave:
      runUntil(isStored);
      EXPECT_EQ(ClaimsSent(), 0);
      break;
    case RunEnds::AfterTheClaim:
      runUntil([&] { return ClaimsSent() == 1; });
      // Its answer comes, but what it changes is never saved.
      PersistentData::SetIsGameplayActive(true);
      RunFrames(5);
      EXPECT_THAT(Player().paidLeaderboardAwardIds(), IsEmpty());
      break;
  }
  EXPECT_EQ(Player().cash(), cash + 700);

  // The next run is offered the award again unless its claim reached the backend.
  Relaunch();
  sent.clear();
  canned = {Claimed};
  EXPECT_EQ(Claim(GetParam() == RunEnds::AfterTheClaim ? AwardsInterface::AwardList{} : won),
            GetParam() == RunEnds::AfterTheClaim ? "failed: " : "claimed 700 0");
  EXPECT_EQ(Player().cash(), cash + 700);
  EXPECT_EQ(ClaimsSent(), GetParam() == RunEnds::AfterTheClaim ? 0 : 1);
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  Synchronize();
  EXPECT_THAT(StoredJson(), HasSubstr(R"("paidLeaderboardAwardIds":[])"));
}

INSTANTIATE_TEST_SUITE_P(Kills, LeaderboardAwardRunEndsTest,
                         Values(RunEnds::AfterThePayment, RunEnds::AfterTheSave,
                                RunEnds::AfterTheClaim));

// A stored record read in place of memory's, as the cloud's is after a sign-in, was never paid what
// memory was: the award is not claimed, and the next try pays it into the wallet that counts.
TEST_F(LeaderboardAwardClaimTest, ARecordReadInPlaceOfMemoryIsPaidWhatItLacks) {
  const uint32_t cash = Player().cash();
  const AwardsInterface::AwardList won{Prize("a1", 700, 0)};
  LeaderboardAwardClaim::ClaimRewards(
      world.Root(), won, {}, [&](const std::string& reason) { outcome = "failed: " + reason; });
  PersistentData::SetIsGameplayActive(true);
  RunFrames(5);
  EXPECT_EQ(Player().cash(), cash + 700);
  PersistentData::ForceDataLoadWithoutSync();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("dirty flag set")));
  PersistentData::SetIsGameplayActive(false);
  RunFrames(5);
  EXPECT_EQ(outcome, "failed: the save was replaced");
  EXPECT_EQ(Player().cash(), cash);
  EXPECT_EQ(ClaimsSent(), 0);
  log.Take();

  canned = {Claimed};
  EXPECT_EQ(Claim(won), "claimed 700 0");
  EXPECT_EQ(Player().cash(), cash + 700);
  EXPECT_EQ(ClaimsSent(), 1);
}

// A record from before the ids were saved was paid none of them, whatever memory held.
TEST_F(LeaderboardAwardClaimTest, ARecordWithoutTheIdsHoldsNone) {
  Player().AddPaidLeaderboardAwardId("a1");
  Player().ReadRecord(RecordJson::Read(R"({"user":{"cash":5}})"));
  log.Take();  // Of the fields that it lacks.
  EXPECT_THAT(Player().paidLeaderboardAwardIds(), IsEmpty());
}

// A full disk stands for a run that ends before its save record is stored.
TEST_F(LeaderboardAwardClaimTest, APaymentThatNeverReachedTheSaveIsNotClaimedAndIsPaidAgain) {
  const std::string wallet = Wallet();
  const AwardsInterface::AwardList won{Prize("a1", 700, 0)};
  device->Files().SimulateFullDisk(true);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Claim(won), "no answer");
    RunSeconds(LeaderboardAwardClaim::SaveWaitSeconds);
    EXPECT_EQ(outcome, "failed: the save was not stored");
  }
  EXPECT_EQ(Player().cash(), std::stoul(wallet) + 700) << "paid once in this run";
  EXPECT_THAT(sent, IsEmpty()) << "nothing claimed";
  log.Take();

  Relaunch();
  device->Files().SimulateFullDisk(false);
  EXPECT_EQ(Wallet(), wallet);
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  canned = {Claimed};
  EXPECT_EQ(Claim(won), "claimed 700 0");
  EXPECT_EQ(Player().cash(), std::stoul(wallet) + 700);
}

TEST_F(LeaderboardAwardClaimTest, NothingIsPaidWithoutAwardsOrWhileTheSaveIsHeld) {
  const std::string wallet = Wallet();
  EXPECT_EQ(Claim(std::nullopt), "failed: ");
  EXPECT_EQ(Claim(AwardsInterface::AwardList{}), "failed: ");
  PersistentData::SetIsGameplayActive(true);
  EXPECT_EQ(Claim(AwardsInterface::AwardList{Prize("a1", 700, 0)}), "failed: the save is held");
  PersistentData::SetIsGameplayActive(false);
  EXPECT_EQ(Wallet(), wallet);
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  EXPECT_THAT(sent, IsEmpty());
}

TEST(LeaderboardAwardTotalsTest, SumsStayWithinTheWallet) {
  const AwardsInterface::AwardList awards{Prize("a", 2'000'000'000, 7),
                                          Prize("b", 2'000'000'000, -3),
                                          Prize("c", 0, 0),
                                          {"leaderboard", "d", {}, ""}};
  const auto totals = LeaderboardAwardClaim::GetPendingRewards(awards);
  EXPECT_EQ(totals.cash, WDUtils::MaxINT());
  EXPECT_EQ(totals.premium, 7);
}

}  // namespace
