// Two players on one backend, through a whole leaderboard week and the payment of its prizes.
#include <memory>
#include <optional>

#include "game/online/awards/LeaderboardAwardClaim.h"
#include "game/online/leaderboards/LeaderboardInterface.h"
#include "game/online/webservices/WebService.h"
#include "services/Backend.h"
#include "services/Server.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

using Wendrel::WebServices::AwardsInterface;
using Wendrel::WebServices::LeaderboardInterface;
using Type = LeaderboardInterface::LeaderboardType;

// Made first and ended last, so that the games never lack their backend.
struct WithSharedBackend {
  TempFolder backendFolder;
  std::shared_ptr<services::Backend> backend =
      std::make_shared<services::Backend>(services::Backend::Options{
          backendFolder.Path(), BakedFolder(), platform::Deployment(BakedFolder())});
  std::optional<services::Server> server;
};

// Through the backend inside the game, or over loopback as to a `stallory-services`.
class LeaderboardSeasonTest : protected WithSharedBackend,
                              public GameTest,
                              public WithParamInterface<bool> {
 protected:
  LeaderboardSeasonTest() {
    if (GetParam()) {
      server.emplace(backend->Handler(), services::Server::Options{});
      const std::string host = fmt::format("127.0.0.1:{}", server->Port());
      device.folder.Write(
          "deployment.json",
          fmt::format(R"({{"contentHost": "{0}", "assetHost": "{0}", "apiHost": "{0}",
                           "identityHost": "{0}", "syncHost": "{0}", "scheme": "http"}})",
                      host));
      device.options.makeBackend = {};
    } else {
      device.options.makeBackend = [shared = backend](auto&, auto&) {
        return [shared](const platform::HttpRequest& request) { return shared->Handle(request); };
      };
    }
  }

  // The game of that player, started anew on its own data folder.
  void PlayAs(const TempFolder& player, const std::string& nickName) {
    device.options.dataFolder = player.Path() / "data";
    Relaunch();
    const platform::Deployment& deployment = device->Deployment();
    Wendrel::WebServices::WebService::Initialize(
        deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
    Player().SetNickName(nickName);
    RunFrames(2);
    log.Take();
  }

  // Names and scores of this week's or last week's global board, as "NAME SCORE", own ones with
  // a star.
  std::vector<std::string> GlobalBoard(bool thisWeek) {
    std::vector<std::string> rows;
    LeaderboardInterface::GetLeaderboards(
        world.Root(),
        [&](const LeaderboardInterface::Boards& current,
            const LeaderboardInterface::Boards& previous) {
          const auto board =
              LeaderboardInterface::BoardOf(thisWeek ? current : previous, Type::Global);
          for (const auto& entry : board.entries) {
            rows.push_back(fmt::format("{}{} {}", entry.isOwnEntry ? "*" : "",
                                       entry.metadata.nickName, entry.score));
          }
        },
        /*force=*/true);
    RunFrames(10);
    return rows;
  }

  void Post(int64_t score) {
    LeaderboardInterface::ReportScore(score, LeaderboardInterface::LeaderboardsCallback(),
                                      [](int64_t) { ADD_FAILURE() << "the post failed"; });
    RunFrames(10);
  }

  // The outcome of checking for prizes and claiming them, as the season button does.
  std::string ClaimPrizes() {
    outcome = "no answer";
    AwardsInterface::CheckForAwards(
        world.Root(), AwardsInterface::LeaderboardAwardType,
        [&](const std::optional<AwardsInterface::AwardList>& awards) {
          LeaderboardAwardClaim::ClaimRewards(
              world.Root(), awards,
              [&](const LeaderboardAwardClaim::Totals& totals, const AwardsInterface::AwardList&) {
                outcome = fmt::format("claimed {} cash {} horseshoes", totals.cash, totals.premium);
              },
              [&](const std::string& reason) { outcome = "failed: " + reason; });
        },
        /*force=*/false);
    RunFrames(10);
    return outcome;
  }

  std::string outcome;  // Of the last claim.
  TempFolder ann, bob;
};

TEST_P(LeaderboardSeasonTest, TwoPlayersSeeEachOtherAndTheWinnerIsPaidOnce) {
  PlayAs(ann, "Ann");
  Post(900);
  PlayAs(bob, "Bob");
  Post(400);
  Post(100);
  EXPECT_THAT(GlobalBoard(true), ElementsAre("Ann 900", "*Bob 500"));
  PlayAs(ann, "Ann");
  EXPECT_THAT(GlobalBoard(true), ElementsAre("*Ann 900", "Bob 500"));

  Skip(std::chrono::weeks(1));
  EXPECT_THAT(GlobalBoard(true), IsEmpty());
  EXPECT_THAT(GlobalBoard(false), ElementsAre("*Ann 900", "Bob 500"));

  // First of the global board, of the region's and of the league's.
  const uint32_t cash = Player().cash();
  const int premium = Player().premium();
  EXPECT_EQ(ClaimPrizes(), "claimed 25000 cash 45 horseshoes");
  EXPECT_EQ(Player().cash(), cash + 25000);
  EXPECT_EQ(Player().premium(), premium + 45);
  EXPECT_EQ(ClaimPrizes(), "failed: ") << "nothing is left to claim";
  Relaunch();
  EXPECT_EQ(ClaimPrizes(), "failed: ");
  EXPECT_EQ(Player().cash(), cash + 25000);
  EXPECT_EQ(Player().premium(), premium + 45);

  PlayAs(bob, "Bob");
  const uint32_t bobsCash = Player().cash();
  EXPECT_EQ(ClaimPrizes(), "claimed 15000 cash 30 horseshoes");
  EXPECT_EQ(Player().cash(), bobsCash + 15000);
}

INSTANTIATE_TEST_SUITE_P(OneBackend, LeaderboardSeasonTest, Bool(),
                         [](const auto& info) { return info.param ? "OverLoopback" : "Embedded"; });

}  // namespace
