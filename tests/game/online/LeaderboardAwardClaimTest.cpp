#include <nlohmann/json.hpp>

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
  // "claimed CASH PREMIUM", or the reason of the failure.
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

  // Late answers come here too.
  std::string outcome;

  static std::string Wallet() { return fmt::format("{} {}", Player().cash(), Player().premium()); }

  static inline const platform::HttpResponse ClaimRefused{200, {}, R"({"errorType":"SYSTEM"})"};
};

TEST_F(LeaderboardAwardClaimTest, AnAwardIsPaidOnceHoweverOftenItsClaimFails) {
  platform::Current().Settings().SetString(LeaderboardAwardClaim::PaidAwardsSetting,
                                           R"(["claimed-long-ago"])");
  const uint32_t cash = Player().cash();
  const int premium = Player().premium();
  const AwardsInterface::AwardList won{Prize("a1", 700, 0), Prize("a2", 0, 5), Prize("a1", 700, 0)};

  canned = {ClaimRefused, ClaimRefused};
  EXPECT_EQ(Claim(won), "failed: failed to claim");
  EXPECT_EQ(Claim(won), "failed: failed to claim");
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 700, premium + 5));
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), ElementsAre("a1", "a2"));
  EXPECT_THAT(log.Take(), Each(HasSubstr("Could not claimawards: SYSTEM")));

  // Both the wallet and the memory of what it was paid outlast the game.
  Relaunch();
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 700, premium + 5));
  canned = {{200, {}, R"({"errorType":"SUCCESS","payload":{}})"}};
  EXPECT_EQ(Claim(AwardsInterface::AwardList{Prize("a1", 700, 0), Prize("a2", 0, 5),
                                             Prize("a3", 100, 0)}),
            "claimed 800 5");
  EXPECT_EQ(Wallet(), fmt::format("{} {}", cash + 800, premium + 5));
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  EXPECT_FALSE(platform::Current().Settings().Has(LeaderboardAwardClaim::PaidAwardsSetting));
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
  EXPECT_THAT(LeaderboardAwardClaim::PaidAwardIds(), IsEmpty());
  EXPECT_THAT(sent, IsEmpty()) << "nothing claimed";
  log.Take();

  Relaunch();
  device->Files().SimulateFullDisk(false);
  EXPECT_EQ(Wallet(), wallet);
  canned = {{200, {}, R"({"errorType":"SUCCESS","payload":{}})"}};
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
