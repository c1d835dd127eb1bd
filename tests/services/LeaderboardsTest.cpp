/*
 * Plays whole weekly leaderboard periods against a backend through TestClient and checks totals,
 * places and prizes. Players post scores and read back six boards, which are three for the running
 * period and the same three for the last one. Tests move the engine's clock to end a period, then
 * read the pending awards through `Places`. The clock also moves backwards in some tests, so the
 * order of posts, clock moves and looks at the awards is part of what they check.
 */
#include <gmock/gmock.h>

#include "tests/services/BackendTest.h"

namespace {

using std::chrono::weeks;
using testing::ElementsAre;
using testing::IsEmpty;

// Indexes into the array of boards in a reply: the running period's three, then the last period's
// in the same order. In the replies the types of Global and League are "shard" and "cohort".
enum Board { Global, Region, League, LastGlobal, LastRegion, LastLeague };

class Leaderboards : public BackendTest {
 protected:
  static std::vector<int64_t> Scores(const Json& board) {
    std::vector<int64_t> scores;
    for (const Json& entry : board.at("entries")) scores.push_back(entry.at("score"));
    return scores;
  }

  // As "PERIOD TYPE PLACE".
  static std::vector<std::string> Places(TestClient& player) {
    // Tests call this after moving the clock, so the credentials are renewed before the signed
    // request for the awards.
    player.Refresh();
    std::vector<std::string> places;
    for (const Json& award : player.Awards()) {
      // The metadata is JSON held as text inside the award, so it needs a parse of its own.
      const Json from = Json::parse(award.at("metadata").get<std::string>());
      places.push_back(fmt::format("{} {} {}", from.at("periodId").get<int>(),
                                   from.at("type").get<std::string>(),
                                   from.at("place").get<int>()));
    }
    return places;
  }
};

TEST_F(Leaderboards, ANewcomerGetsSixEmptyBoards) {
  // A null country lands in the "International" division, and reading the boards enters nobody:
  // there is no own record and no entry.
  const Json boards = Player().Boards(nullptr);
  ASSERT_EQ(boards.size(), 6u);
  EXPECT_EQ(boards[Region], Json::parse(R"({
    "shard": 1, "leaderboardType": "region", "division": "International", "ownRecord": null,
    "expiration": 1799625600, "prizesAwarded": false, "prizes": [{"cash": 0, "premium": 5}],
    "periodId": 53, "entries": []})"));
  EXPECT_EQ(boards[Global]["leaderboardType"], "shard");
  EXPECT_EQ(boards[LastLeague]["leaderboardType"], "cohort");
  EXPECT_EQ(boards[LastLeague]["periodId"], 52);
  // A past period counts as awarded even when nobody played in it.
  EXPECT_EQ(boards[LastLeague]["prizesAwarded"], true);
}

TEST_F(Leaderboards, WinningsAddUpOnTheBoardsThatAPlayerFirstJoined) {
  const TestClient ann = Player();
  const TestClient bob = Player();
  ann.Post(100, "FR");
  bob.Post(300, "JP");
  Player().Post(50, "DE", /*tier=*/2);
  Player().Post(20, "JP");
  // A league takes three players of one tier here. Ann, Bob and the 20 fill the first, the 50 is
  // of tier 2 and plays elsewhere, so the 10 opens a new one.
  EXPECT_THAT(Scores(Player().Post(10, "DE")[League]), ElementsAre(10)) << "the first one is full";

  // The second post adds up to 100 + 150 = 250. Its new country and tier don't move Ann: she stays
  // in Europe beside the two German players and in her first league with 300 and 20, though her
  // record now shows "JP".
  const Json boards = ann.Post(150, "JP", /*tier=*/2);
  EXPECT_THAT(Scores(boards[Global]), ElementsAre(300, 250, 50, 20, 10));
  EXPECT_THAT(Scores(boards[Region]), ElementsAre(250, 50, 10));
  EXPECT_THAT(Scores(boards[League]), ElementsAre(300, 250, 20));
  EXPECT_EQ(boards[Region]["division"], "Europe");
  const Json own = Json::parse(
      R"({"score": 250, "isOwnEntry": true, "country": "JP", "metadata": "{\"tier\":1}"})");
  EXPECT_EQ(boards[Global]["ownRecord"], own);
  EXPECT_EQ(boards[Global]["entries"][1], own);
  EXPECT_EQ(boards[Global]["entries"][0]["isOwnEntry"], false);
  // The other players' ids must not appear anywhere in a reply.
  EXPECT_EQ(boards.dump().find(bob.id), std::string::npos);
}

TEST_F(Leaderboards, APlayerBelowTheBestFiftyHasOnlyAnOwnRecord) {
  // Fifty players score 2 to 51 and fill the board, so the 51st, with 1, is left off the entries
  // and is found only in `ownRecord`.
  for (int score = 2; score < 52; ++score) Player().Post(score);
  const Json board = Player().Post(1)[Global];
  EXPECT_EQ(Scores(board).size(), 50u);
  EXPECT_EQ(Scores(board).back(), 2);
  EXPECT_EQ(board["ownRecord"]["score"], 1);
}

TEST_F(Leaderboards, PrizesGoByTheRanksThatTheGameShows) {
  // Equal scores share a place and the next score takes the following number: 900, 900, 500, 400
  // rank 1, 1, 2, 3. The shard pays three places here, the region and the league only the first,
  // so the 300 gets nothing. A score of 0 wins nothing, even when it is alone in its region.
  const std::tuple<int, const char*, std::vector<std::string>> field[] = {
      {900, "FR", {"53 shard 1", "53 region 1", "53 cohort 1"}},
      {900, "DE", {"53 shard 1", "53 region 1", "53 cohort 1"}},
      {500, "FR", {"53 shard 2"}},
      {400, "JP", {"53 shard 3", "53 region 1", "53 cohort 1"}},
      {300, "JP", {}},
      {0, "US", {}},
  };
  std::vector<TestClient> players;
  for (const auto& [score, country, places] : field) {
    players.emplace_back(Player()).Post(score, country);
  }
  engine::Clock::Advance(weeks(1));
  for (size_t i = 0; i < players.size(); ++i) {
    EXPECT_EQ(Places(players[i]), std::get<2>(field[i])) << i;
  }
  const Json award = players[2].Awards().at(0);
  EXPECT_EQ(award["type"], "leaderboard");
  EXPECT_EQ(award["awards"], (Json{{"cash", 0}, {"premium", 20}}));

  // The new period starts from nothing, while the old region board can still be read as the last
  // one.
  const Json boards = players[3].Post(7);
  EXPECT_THAT(Scores(boards[Global]), ElementsAre(7));
  EXPECT_THAT(Scores(boards[LastRegion]), ElementsAre(400, 300));
}

TEST_F(Leaderboards, APeriodPaysOnceWhateverTheClockAndTheServerDo) {
  using namespace std::chrono_literals;
  TestClient ann = Player();
  ann.Post(100);
  // One second before period 53 ends, nothing is paid yet.
  engine::Clock::Advance(weeks(1) - 9h - 1s);
  EXPECT_THAT(Places(ann), IsEmpty());
  engine::Clock::Advance(weeks(5));
  EXPECT_THAT(Places(ann), ElementsAre("53 shard 1", "53 region 1", "53 cohort 1"));

  // Only the shard and region awards are claimed, so the cohort award must stay pending to the
  // end.
  const Json ids = Json::array({ann.Awards()[0]["id"], ann.Awards()[1]["id"]});
  const auto claim = [&](const TestClient& player) {
    return player.Call("awards", "claimawards", {{"userId", player.id}, {"awardIds", ids}});
  };
  // Another player's claim on these ids succeeds as a call but takes nothing from Ann.
  claim(Player());
  EXPECT_EQ(ann.Awards().size(), 3u);
  EXPECT_EQ(claim(ann), Json::object());
  // Claiming the same awards again answers as the first time did.
  EXPECT_EQ(claim(ann), Json::object());

  Restart();
  // Back to one second before the end of period 53, which is already paid. The post and the second
  // turnover must not pay it again, so only the unclaimed award is left.
  engine::Clock::Advance(-weeks(5));
  ann.Post(100);
  engine::Clock::Advance(1s);
  EXPECT_THAT(Places(ann), ElementsAre("53 cohort 1"));
}

TEST_F(Leaderboards, AWinnerWhoComesLateFindsThePlacesAsTheyWere) {
  TestClient ann = Player();
  TestClient bob = Player();
  ann.Post(100);
  bob.Post(50);
  engine::Clock::Advance(weeks(1));
  // Bob's look settles period 53. He is second in region and league too, but those pay only the
  // first place.
  EXPECT_THAT(Places(bob), ElementsAre("53 shard 2"));

  engine::Clock::Advance(-weeks(1));
  TestClient cat = Player();
  // The clock says 53 again, but that period is settled, so the 900 counts for period 54 and can't
  // push Ann from her first place.
  cat.Post(900);
  engine::Clock::Advance(weeks(9));
  EXPECT_THAT(Places(cat), ElementsAre("54 shard 1", "54 region 1", "54 cohort 1"));
  EXPECT_THAT(Places(ann), ElementsAre("53 shard 1", "53 region 1", "53 cohort 1"));
}

}  // namespace
