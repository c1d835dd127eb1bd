/*
 * Checks the way of leaderboards from the service's JSON to the boards that the game shows, and of
 * a score back to the service. The conversion tests build wire boards, pass them through the
 * response parser and fromRawLeaderboards and look at boards, ranks and log. The tests of outside
 * text try names, picture addresses and other strings that come from other players. The fixture at
 * the end fetches and posts through the web service, answered by queued replies or, when none is
 * queued, by the embedded backend; its boards stay in `current` and `previous` between fetches.
 */
#include <nlohmann/json.hpp>

#include "game/online/leaderboards/LeaderboardInterface.h"
#include "game/online/leaderboards/OutsideText.h"
#include "tests/game/online/CannedServicesTest.h"

using namespace testing;

namespace {

namespace WebServices = Wendrel::WebServices;
namespace OutsideText = WebServices::OutsideText;
using WebServices::LeaderboardInterface;
using Type = LeaderboardInterface::LeaderboardType;
using Json = engine::Json;

// A wire board of a week, with these scores, each with a plain card.
Json Board(const std::string& type, int64_t periodId, const std::vector<int64_t>& scores = {},
           int64_t shard = 1) {
  Json entries = Json::array();
  for (const int64_t score : scores) {
    // The card is JSON kept as text inside the entry, so "{}" is an empty card while an object in
    // its place would be a field of the wrong kind.
    entries.push_back(
        {{"score", score}, {"isOwnEntry", false}, {"country", "FR"}, {"metadata", "{}"}});
  }
  // The wire calls the types "shard", "region" and "cohort"; the game's names for them are Global,
  // Region and League. Tests overwrite single fields of this board to spoil it.
  return {{"shard", shard},          {"leaderboardType", type}, {"division", "Europe"},
          {"ownRecord", nullptr},    {"expiration", 1800000},   {"prizesAwarded", false},
          {"prizes", Json::array()}, {"periodId", periodId},    {"entries", entries}};
}

// Takes the same two steps as a service answer, parsing and then conversion, so that a fault in a
// field can be caught in either. `boards` may be null, which gives no boards.
std::vector<LeaderboardInterface::Leaderboard> Convert(const Json& boards) {
  const JsonView view(Json{{"leaderboards", boards}}, "test");
  return LeaderboardInterface::fromRawLeaderboards(
      WebServices::Leaderboard::GetLeaderboardsResponse::FromJson(view).leaderboards);
}

std::vector<int> Ranks(const LeaderboardInterface::Leaderboard& board) {
  std::vector<int> ranks;
  for (const auto& entry : board.entries) ranks.push_back(entry.rank);
  return ranks;
}

// The newest period is this week, the one before it last week, and older ones are dropped with a
// line in the log: of the periods 7, 6 and 5, the last is 2 old. The lowest 64-bit period beside
// period 1 is 2^63 + 1 periods old, which no signed 64-bit number holds, so the difference must be
// taken without overflow.
TEST(LeaderboardConversionTest, BoardsAreSortedIntoThisWeekAndLastAndTheRestIsDropped) {
  const struct {
    Json boards;
    // The number in front is the value of the type's enum: 0 for "shard", 1 for "region" and 2 for
    // "cohort".
    std::vector<std::string> kept;  // As "TYPE SEASON current|previous".
    std::vector<std::string> logged;
  } cases[] = {
      {Json::array({Board("shard", 7), Board("region", 7), Board("cohort", 6), Board("shard", 5)}),
       {"0 7 current", "1 7 current", "2 6 previous"},
       {"[LeaderboardInterface] Received a leaderboard that was 2 periods old.  Ignoring."}},
      {Json::array({Board("shard", 0), Board("cohort", 0)}), {"0 0 current", "2 0 current"}, {}},
      {Json::array({Board("shard", 3), Board("shard", 1)}),
       {"0 3 current"},
       {"[LeaderboardInterface] Received a leaderboard that was 2 periods old.  Ignoring."}},
      {Json::array({Board("shard", 4, {}, 2), Board("league", 4), Board("region", 4)}),
       {"1 4 current"},
       {"[LeaderboardInterface] Got an unexpected leaderboard shard: 2",
        "[LeaderboardInterface] Got an unexpected leaderboard type: league"}},
      {Json::array({Board("region", std::numeric_limits<int64_t>::min()), Board("shard", 1)}),
       {"0 1 current"},
       {"[LeaderboardInterface] Received a leaderboard that was 9223372036854775809 periods old.  "
        "Ignoring."}},
      {nullptr, {}, {}},
  };
  for (const auto& [boards, kept, logged] : cases) {
    SCOPED_TRACE(boards.dump());
    // A capture for each case, so that the lines of one are not counted in the next.
    LogCapture log;
    std::vector<std::string> result;
    for (const auto& board : Convert(boards)) {
      result.push_back(fmt::format("{} {} {}", static_cast<int>(board.type), board.season,
                                   board.isForCurrentWeek ? "current" : "previous"));
    }
    EXPECT_THAT(result, ElementsAreArray(kept));
    EXPECT_THAT(log.Take(), ElementsAreArray(logged));
  }
}

TEST(LeaderboardConversionTest, EqualScoresShareARankAndAnUnreadableCardKeepsItsPlace) {
  // Ranks count distinct scores, not players: 500, 500, 400, 300, 300, 100 rank 1, 1, 2, 3, 3, 4.
  // The 400 loses its entry through its card but still uses up rank 2, so the two at 300 stay
  // third.
  Json board = Board("cohort", 9, {500, 500, 400, 300, 300, 100});
  board["entries"][2]["metadata"] = "not a card";
  board["entries"][5].erase("metadata");
  // Copied from an entry with 300, the score that must come out as the player's own.
  board["ownRecord"] = board["entries"][3];
  // Prizes go by position. The second lacks "cash" and there is no third, and both gaps must read
  // as 0.
  board["prizes"] = Json::parse(R"([{"cash": 5000, "premium": 10}, {"premium": 3}])");
  LogCapture log;
  const auto boards = Convert(Json::array({board}));
  ASSERT_THAT(boards, SizeIs(1));
  EXPECT_THAT(Ranks(boards[0]), ElementsAre(1, 1, 3, 3));
  EXPECT_THAT(log.Take(), SizeIs(4)) << "both unreadable cards, each with its exception";
  EXPECT_EQ(boards[0].ownScore, 300);
  EXPECT_EQ(boards[0].firstPrize.cash, 5000);
  EXPECT_EQ(boards[0].firstPrize.premium, 10);
  EXPECT_EQ(boards[0].secondPrize.premium, 3);
  EXPECT_EQ(boards[0].secondPrize.cash, 0);
  EXPECT_EQ(boards[0].thirdPrize.cash + boards[0].thirdPrize.premium, 0);
  EXPECT_EQ(boards[0].periodExpiration.UnixTime(), 1800000);
}

// Another backend may send a field of another kind: only the entry or the board that holds it is
// left out. An entry with a score still takes its place in the ranks; one without, none.
TEST(LeaderboardConversionTest, AFieldOfTheWrongKindLeavesOutOnlyItsEntryOrItsBoard) {
  // The ranks are 1, 1, 2, none and 3: the entries with a wrong card take theirs with them, and
  // the one whose score is text is passed over. What remains is 1 and 3.
  Json board = Board("cohort", 9, {500, 500, 400, 350, 300});
  board["entries"][1]["metadata"] = 7;
  board["entries"][2]["metadata"] = Json::object();
  board["entries"][3]["score"] = "lots";
  Json broken = Board("shard", 9, {10});
  // The expiration belongs to the board itself, so the board goes as a whole, although its one
  // entry is sound.
  broken["expiration"] = "soon";
  Json elsewhere = Board("region", 9, {20});
  elsewhere["entries"].push_back("not an entry");
  LogCapture log;
  const auto boards = Convert(Json::array({board, broken, elsewhere}));
  // The two boards that are left keep the order in which they came.
  ASSERT_THAT(boards, SizeIs(2));
  EXPECT_EQ(boards[0].type, Type::League);
  EXPECT_THAT(Ranks(boards[0]), ElementsAre(1, 3));
  EXPECT_EQ(boards[1].type, Type::Region);
  EXPECT_THAT(Ranks(boards[1]), ElementsAre(1));
  EXPECT_THAT(log.Take(), Not(IsEmpty()));
}

TEST(LeaderboardConversionTest, OtherPlayersCardsAreMadeHarmless) {
  // A mark that turns the writing direction, a control character and two bytes that are not UTF-8
  // stand between the letters of "Anne".
  Json card = {{"nickName", "Ann\u202e\u0007" + std::string("\xff\xfe") + "e"},
               {"horseColor", "../../Shaders/x"},
               {"jockeyColor", "Shirt_red_blue"},
               {"horseColorMod", "1,0.5,0.25,1"},
               {"tier", 4},
               {"profilePicUrl", "file:///etc/passwd"}};
  Json board = Board("shard", 2, {10});
  // The `ignore` handler leaves out the two invalid bytes, where the default one would throw. The
  // direction mark and the control character do reach the conversion.
  board["entries"][0]["metadata"] = card.dump(-1, ' ', false, Json::error_handler_t::ignore);
  board["entries"][0]["country"] = "FR/../../x";
  const auto boards = Convert(Json::array({board}));
  ASSERT_THAT(boards, SizeIs(1));
  ASSERT_THAT(boards[0].entries, SizeIs(1));
  const auto& entry = boards[0].entries[0];
  EXPECT_EQ(entry.metadata.nickName, "Anne");
  // A value with characters that an asset's name may not have is emptied as a whole and not
  // trimmed, and the rest of the card is kept.
  EXPECT_EQ(entry.metadata.horseColor, "");
  EXPECT_EQ(entry.metadata.jockeyColor, "Shirt_red_blue");
  EXPECT_EQ(entry.metadata.horseColorMod, "1,0.5,0.25,1");
  EXPECT_EQ(entry.metadata.tier, 4);
  EXPECT_EQ(entry.metadata.profilePicUrl, "");
  EXPECT_EQ(entry.countryCode, "");
}

TEST(OutsideTextTest, NamesKeepTheirScriptButNotWhatDisturbsTheLine) {
  // One letter with 200 combining accents, of which seven may stay, so that the name cannot grow
  // over the lines above it.
  const std::string zalgo = "Z" + [] {
    std::string marks;
    for (int i = 0; i < 200; ++i) marks += "\u0301";
    return marks;
  }();
  // Direction marks and control characters are removed without a space in their place, so "tab",
  // "new" and "line" run together. A broken byte becomes U+FFFD. A name of 100 letters is cut to
  // 24 and an ellipsis.
  const std::pair<std::string, std::string> cases[] = {
      {"Ann", "Ann"},
      {"\u0645\u0631\u064a\u0645", "\u0645\u0631\u064a\u0645"},
      {"\u674e\u5c0f\u9f99", "\u674e\u5c0f\u9f99"},
      {"\u2067evil\u2069 \u202dx", "evil x"},
      {"tab\tnew\nline\r", "tabnewline"},
      {"bad\xc3(bytes", "bad\ufffd(bytes"},
      {std::string(100, 'W'), std::string(24, 'W') + "\u2026"},
      {zalgo, "Z\u0301\u0301\u0301\u0301\u0301\u0301\u0301"},
      {"", ""},
  };
  for (const auto& [name, shown] : cases) {
    EXPECT_EQ(OutsideText::Name(name), shown) << name;
  }
}

TEST(OutsideTextTest, OnlyWebAddressesOfBoundedLengthAreFollowed) {
  const std::pair<std::string, bool> cases[] = {
      {"https://pictures.example/ann.png", true},
      {"HTTP://pictures.example:8080/a?size=64", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://pictures.example/a.png", false},
      {"https://", false},
      {"https://pictures.example/a b.png", false},
      {"https://pictures.example/\u00e4.png", false},
      {"https://user@pictures.example/a.png", false},
      {"https://pictures.example/" + std::string(3000, 'a'), false},
      {"", false},
      // The player's own device and network, however the address is written.
      {"https://93.184.216.34/a.png", true},
      {"https://[2606:2800:220:1::1]/a.png", true},
      {"https://localhost/a.png", false},
      {"http://LocalHost.:8080/a.png", false},
      {"http://pictures.localhost/a.png", false},
      {"http://127.0.0.1/a.png", false},
      {"http://127.1/a.png", false},
      {"http://2130706433/a.png", false},
      {"http://0x7f.0.0.1/a.png", false},
      {"http://0/a.png", false},
      {"http://10.0.0.8/a.png", false},
      {"http://172.16.4.1/a.png", false},
      {"http://192.168.1.1:80/a.png", false},
      {"http://169.254.169.254/latest", false},
      {"http://[::1]/a.png", false},
      {"http://[::ffff:192.168.1.1]/a.png", false},
      {"http://[fe80::1%25eth0]/a.png", false},
      {"http://[fd00::5]/a.png", false},
  };
  for (const auto& [address, kept] : cases) {
    // An address that is kept comes back unchanged, capitals included; one that is refused comes
    // back empty.
    EXPECT_EQ(OutsideText::PictureAddress(address), kept ? address : "") << address;
  }
  // These checks also take or refuse a value as a whole, and a country code keeps its case.
  EXPECT_EQ(OutsideText::AssetName("Horse_Premium_Zebra"), "Horse_Premium_Zebra");
  EXPECT_EQ(OutsideText::AssetName("Horse/../x"), "");
  EXPECT_EQ(OutsideText::CountryCode("fr"), "fr");
  EXPECT_EQ(OutsideText::CountryCode("FRA1"), "");
  EXPECT_EQ(OutsideText::Tint("1,0.5,0.25,1"), "1,0.5,0.25,1");
  EXPECT_EQ(OutsideText::Tint("1;rm"), "");
}

class LeaderboardInterfaceTest : public CannedServicesTest {
 protected:
  // Wraps the boards as the service does: the outcome in "errorType", the boards in "payload".
  static platform::HttpResponse Reply(const Json& boards) {
    return {
        200, {}, Json{{"errorType", "SUCCESS"}, {"payload", {{"leaderboards", boards}}}}.dump()};
  }

  // How many answers came; the last of them in `current` and `previous`.
  int Fetch(bool force = false) {
    // Ten frames are the whole wait, so 0 means that the callback was not called; `current` and
    // `previous` then still hold the boards of an earlier fetch. With `force` the request is sent
    // even if kept boards are fresh.
    int answers = 0;
    LeaderboardInterface::GetLeaderboards(
        world.Root(),
        [&](const LeaderboardInterface::Boards& live, const LeaderboardInterface::Boards& last) {
          ++answers;
          current = live;
          previous = last;
        },
        force);
    RunFrames(10);
    return answers;
  }

  LeaderboardInterface::Boards current, previous;
};

TEST_F(LeaderboardInterfaceTest, AMissingBoardIsEmptyAndOfTwoOfATypeTheFirstCounts) {
  canned = {Reply(Json::array(
      {Board("cohort", 12, {300}), Board("cohort", 12, {999}), Board("shard", 11, {50})}))};
  // Both cohort boards are of period 12, and the one that came first gives the score of 300. The
  // shard board of period 11 is last week's.
  ASSERT_EQ(Fetch(/*force=*/true), 1);
  EXPECT_THAT(Ranks(current.at(Type::League)), ElementsAre(1));
  EXPECT_EQ(current.at(Type::League).entries[0].score, 300);
  EXPECT_FALSE(current.contains(Type::Region));
  // BoardOf spares its callers the check for a missing type: it answers with an empty board of the
  // type asked for.
  const auto region = LeaderboardInterface::BoardOf(current, Type::Region);
  EXPECT_EQ(region.type, Type::Region);
  EXPECT_THAT(region.entries, IsEmpty());
  EXPECT_EQ(previous.at(Type::Global).entries[0].score, 50);

  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_EQ(sent[0].url, "https://api.stallory.invalid/dev/stallory/leaderboard?");
  // Compared as text, so the order of the keys counts as well. The doubled braces are format's way
  // to write single ones.
  EXPECT_EQ(sent[0].body,
            fmt::format(R"({{"action":"getleaderboards","payload":{{"userId":"{}","shard":1,)"
                        R"("country":"US"}}}})",
                        AWSManager::Instance->GetCognitoId()));
}

TEST_F(LeaderboardInterfaceTest, BoardsAreKeptForTenMinutesOfTheGamesClock) {
  using std::chrono::minutes;
  canned = {Reply(Json::array({Board("shard", 5, {70})}))};
  ASSERT_EQ(Fetch(true), 1);
  Clock::Advance(minutes(9));
  canned = {Reply(Json::array({Board("shard", 5, {80})}))};
  // The reply with 80 is queued but not used, since nothing is asked at nine minutes. It stays in
  // the queue for the fetch below.
  ASSERT_EQ(Fetch(), 1);
  EXPECT_EQ(current.at(Type::Global).entries[0].score, 70) << "kept";
  EXPECT_THAT(sent, SizeIs(1));

  Clock::Advance(minutes(1));
  // Nine minutes and one make exactly ten, so the limit itself already counts as too old.
  ASSERT_EQ(Fetch(), 1);
  EXPECT_EQ(current.at(Type::Global).entries[0].score, 80) << "asked again at ten minutes";

  // An answer without a usable board answers empty, and the kept boards stay.
  canned = {Reply(Json::array({Board("shard", 5, {}, 3)}))};
  ASSERT_EQ(Fetch(true), 1);
  EXPECT_THAT(current, IsEmpty());
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("unexpected leaderboard shard: 3")));
  ASSERT_EQ(Fetch(), 1);
  EXPECT_EQ(current.at(Type::Global).entries[0].score, 80);
  // Three requests for five fetches: the first, the one at ten minutes and the forced one. The
  // last fetch was answered from the kept boards, which the unusable answer had not replaced.
  EXPECT_THAT(sent, SizeIs(3));
}

TEST_F(LeaderboardInterfaceTest, AFailedFetchAnswersNothing) {
  // One answer fails by its "errorType" despite status 200, the other by its status; its body has
  // no "errorType", so the logged reason is empty.
  canned = {{200, {}, R"({"errorType":"AUTHORIZATION"})"}, {403, {}, R"({"message":"Forbidden"})"}};
  EXPECT_EQ(Fetch(true), 0);
  EXPECT_EQ(Fetch(true), 0);
  EXPECT_THAT(log.Take(),
              ElementsAre("[Service.Leaderboard] Could not getleaderboards: AUTHORIZATION",
                          "[Service.Leaderboard] Could not getleaderboards: "));
}

TEST_F(LeaderboardInterfaceTest, AScoreGoesUpWithThePlayersCardAndComesBackRanked) {
  // Name, starts, texture and tint are set before the report, because the posted score and its
  // card are made from them. No reply is queued, so the embedded backend takes the score and ranks
  // it.
  Player().SetNickName(std::string("Dora"));
  const auto horse = UserHorseManager::GetActiveHorse();
  ASSERT_TRUE(horse);
  horse->stats().SetStarts(6);
  horse->SetHybridtexturetwo("Horse_Premium_Zebra");
  horse->SetHybridColorMod({1, 0.5f, 0.25f, 1});

  int answers = 0;
  LeaderboardInterface::ReportScore(
      1200,
      [&](const LeaderboardInterface::Boards& live, const LeaderboardInterface::Boards&) {
        ++answers;
        current = live;
      },
      [](int64_t) { ADD_FAILURE() << "the post failed"; });
  RunFrames(10);
  ASSERT_EQ(answers, 1);
  // One post puts the score on all three boards, each with the player's entry alone.
  for (const Type type : {Type::Global, Type::Region, Type::League}) {
    const auto& board = current.at(type);
    ASSERT_THAT(board.entries, SizeIs(1));
    EXPECT_TRUE(board.entries[0].isOwnEntry);
    EXPECT_EQ(board.ownScore, 1200);
    EXPECT_EQ(board.entries[0].metadata.nickName, "Dora");
    EXPECT_EQ(board.entries[0].metadata.horseColor, "Horse_Premium_Zebra");
    EXPECT_EQ(board.entries[0].metadata.horseColorMod, "1,0.5,0.25,1");
  }
  EXPECT_EQ(current.at(Type::Region).region, "North America");

  // The card travels as JSON text within the JSON of the request, so it is parsed a second time
  // below.
  const Json posted = Json::parse(sent.at(0).body).at("payload").at("scores").at(0);
  EXPECT_EQ(posted.at("racesRun"), 6);
  EXPECT_EQ(posted.at("epochTime"), Wendrel::Utils::DateTime::Now().UnixTime());
  EXPECT_EQ(posted.at("tier"), RegionDataManager::Instance->GetMaxRegionUnlocked());
  EXPECT_EQ(Json::parse(posted.at("metadata").get<std::string>()).at("jockeyColor"),
            horse->jockeycolor());

  // The post answered with boards, so a fetch soon after asks for nothing.
  ASSERT_EQ(Fetch(), 1);
  EXPECT_THAT(sent, SizeIs(1));
}

TEST_F(LeaderboardInterfaceTest, AFailedPostGivesBackItsScore) {
  canned = {{500, {}, ""}};
  std::vector<int64_t> failed;
  // The first callback is empty, as no boards are expected. The second gets the score itself, so
  // the caller need not remember what it tried to post.
  LeaderboardInterface::ReportScore(75, LeaderboardInterface::LeaderboardsCallback(),
                                    [&](int64_t score) { failed.push_back(score); });
  RunFrames(10);
  EXPECT_THAT(failed, ElementsAre(75));
  EXPECT_THAT(log.Take(),
              ElementsAre("[Service.Leaderboard] Could not postscores: SYSTEM",
                          "[LeaderboardInterface] Failure when attempting to post score!"));
}

}  // namespace
