// The season leaderboards' screen, its rows and prize lines, the main menu's season button and the
// rows of the prizes' reward popup, in the game's UI with its managers.
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Image.h"
#include "engine/base/JsonView.h"
#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "game/career/leaderboards/LeaderboardResultRows.h"
#include "game/career/leaderboards/LeaderboardRow.h"
#include "game/career/leaderboards/OnlineStakesLeaderboardScreenScript.h"
#include "game/career/leaderboards/RewardLineItem.h"
#include "game/career/leaderboards/SeasonCompetitionButton.h"
#include "game/data/Helpers.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/device/WDProfanityFilter.h"
#include "game/online/webservices/WebService.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/popups/RewardPopupScript.h"
#include "game/ui/popups/UserPopup.h"
#include "platform/Platform.h"
#include "services/Backend.h"
#include "services/Server.h"
#include "tests/game/GameTest.h"
#include "tests/game/Tap.h"

using namespace testing;

namespace {

using engine::Object;
using engine::Ref;
using Wendrel::Utils::DateTime;
using Wendrel::WebServices::AwardsInterface;
using Wendrel::WebServices::LeaderboardInterface;
using Screen = OnlineStakesLeaderboardScreenScript;
using Type = LeaderboardInterface::LeaderboardType;

// Builds a board whose entries run from rank 1 down, 100 points apart: index 20 is "Rider21" at
// rank 21 with 10,000 - 2,000 = 8,000 points. ownIndex counts from zero and -1 marks nobody as the
// player; a negative hoursLeft gives a week that has already ended.
LeaderboardInterface::Leaderboard Board(Type type, int entries, int ownIndex = -1,
                                        double hoursLeft = 30) {
  // The prizes differ in which currency is zero (none, premium, cash), so that one fill shows how
  // a prize line writes both amounts and how it blanks either. ownScore stays 700 whatever the
  // entries hold, which lets a test tell it from a score taken out of the list.
  LeaderboardInterface::Leaderboard board{.season = 52,
                                          .periodExpiration = DateTime::Now().AddHours(hoursLeft),
                                          .type = type,
                                          .ownScore = 700,
                                          .isForCurrentWeek = true,
                                          .firstPrize = {.premium = 10, .cash = 5000},
                                          .secondPrize = {.premium = 0, .cash = 2500},
                                          .thirdPrize = {.premium = 5, .cash = 0}};
  if (type == Type::Region) board.region = "Europe";
  for (int i = 0; i < entries; ++i) {
    board.entries.push_back({.rank = i + 1,
                             .score = 10'000 - 100 * i,
                             .isOwnEntry = i == ownIndex,
                             .countryCode = "GB",
                             .metadata = {.nickName = "Rider" + std::to_string(i + 1),
                                          .horseColor = "Horse_Bay",
                                          .jockeyColor = "Shirt_BlueYellow",
                                          .tier = 3}});
  }
  return board;
}

// Gives the three boards the same entries and the same end. Tests that need them to differ clear,
// erase or change single boards afterwards.
LeaderboardInterface::Boards AllOf(int entries, int ownIndex = -1, double hoursLeft = 30) {
  LeaderboardInterface::Boards boards;
  for (const Type type : {Type::League, Type::Region, Type::Global})
    boards[type] = Board(type, entries, ownIndex, hoursLeft);
  return boards;
}

// What the veil over the list says, if it shows.
std::string Scrim(const Screen& screen) {
  // An empty result stands for a hidden veil, including one hidden through an inactive parent, so
  // comparing with "" checks that the rows are uncovered.
  return screen.Scrim->IsActiveInHierarchy() ? screen.ScrimMessage->Text() : "";
}

class SeasonLeaderboards : public GameTest {
 protected:
  SeasonLeaderboards() {
    const platform::Deployment& deployment = device->Deployment();
    // The web service gets its address before the UI scene is loaded, so that it is already set
    // when the scene's components start.
    Wendrel::WebServices::WebService::Initialize(
        deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
    startUp->Add<Helpers>();
    Scenes::Load("UI");
    RunSeconds(1);
    // This name appears on the pinned row whenever the list has no entry of the player's.
    Player().SetNickName("Me");
  }

  // The screen, still waiting for its boards: its own fetch found no network.
  Ref<Screen> Open() {
    // With the network down, the screen's own request cannot deliver boards during the second that
    // follows, so what it shows later comes from the test's calls to ListOfLeaderboards. The
    // network must be off before the prefab is instantiated and goes on again only once that
    // request has failed.
    device->Device().SwitchNetwork(false);
    const Ref<Object> object = Instantiate(Prefab::Load("Prefabs/OnlineStakesLeaderboard"),
                                           ScreenManager::Instance->ScreenParent);
    RunSeconds(1);
    // Drops what the failed fetch wrote, so that a test which reads the log later finds only its
    // own entries.
    log.Take();
    device->Device().SwitchNetwork(true);
    return object->Get<Screen>();
  }
  static std::vector<std::string> Names(const Screen& screen, size_t count) {
    std::vector<std::string> names;
    for (size_t i = 0; i < count; ++i) names.push_back(screen.Rows()[i]->PlayerNameLabel->Text());
    return names;
  }
};

TEST_F(SeasonLeaderboards, AnEmptyLeagueGivesWayToTheRegionAtFirstAndTheChoiceHoldsAfter) {
  const Ref<Screen> screen = Open();
  LeaderboardInterface::Boards live = AllOf(3);
  // The live league is present but has no entries; the region, with three, is the board that the
  // first fill should choose instead.
  live[Type::League].entries.clear();
  screen->ListOfLeaderboards(live, AllOf(2));
  EXPECT_EQ(screen->ShownType(), Type::Region);
  EXPECT_EQ(screen->PagingHeaderLabel->Text(), "REGION - Live");
  EXPECT_EQ(screen->RegionNameLabel->Text(), "EUROPE");
  EXPECT_EQ(screen->SeasonTitle->Text(), "Season 52 - Live");
  // The plus sign belongs to the premium label because cash follows it. A zero amount is written
  // as a single space, and for premium the icon is hidden too, so second place reads as cash alone
  // and third as premium alone.
  EXPECT_EQ(screen->FirstPlace->PremiumLabel->Text(), "10 + ");
  EXPECT_EQ(screen->FirstPlace->CashLabel->Text(), "5,000");
  EXPECT_EQ(screen->SecondPlace->PremiumLabel->Text(), " ");
  EXPECT_FALSE(screen->SecondPlace->PremiumIcon->GetObject().IsActive());
  EXPECT_EQ(screen->ThirdPlace->CashLabel->Text(), " ");

  // Chosen by the player, the empty league stays and says so.
  screen->OnLeagueButtonClicked();
  EXPECT_EQ(screen->ShownType(), Type::League);
  EXPECT_EQ(Scrim(*screen), iLoc::T("lblNoOnlineStakesThisSeason").ToString());
  // An empty board keeps its rows and fills them with dashes under the veil.
  EXPECT_EQ(screen->Rows()[0]->RankLabel->Text(), "-");
}

TEST_F(SeasonLeaderboards, FiftyRowsAreShownAndThePlayerIsMarkedOnlyAmongThem) {
  const Ref<Screen> screen = Open();
  const auto offset = [&] { return screen->ScrollView->Content().LocalPosition().y; };
  // Taken before any boards arrive, this is the resting position that the scrolling checks at the
  // end compare with.
  const float top = offset();
  // Both players are among the 60 entries, but only 50 rows exist: index 54 is rank 55 and falls
  // off the list, index 20 is rank 21 and stays on it. The unlisted case runs first, so the mark
  // on row 20 has to come from a refill of rows already in use.
  for (const auto& [ownIndex, marked] : {std::pair{54, false}, {20, true}}) {
    SCOPED_TRACE(ownIndex);
    screen->ListOfLeaderboards(AllOf(60, ownIndex), AllOf(0));
    ASSERT_EQ(screen->Rows().size(), 50u);
    EXPECT_EQ(screen->Rows()[49]->RankLabel->Text(), "50");
    EXPECT_EQ(screen->IsInLeaderboard(), marked);
    EXPECT_EQ(screen->Rows()[20]->IsYou(), marked);
    const LeaderboardRow& pinned = *screen->Row;
    EXPECT_TRUE(pinned.IsYou());
    if (marked) {
      EXPECT_EQ(pinned.RankLabel->Text(), "21");
      EXPECT_EQ(pinned.PlayerNameLabel->Text(), "Rider21 (You)");
      EXPECT_EQ(screen->Rows()[20]->PlayerNameLabel->Text(), "Rider21 (You)");
    } else {
      // Off the list, the pinned row does not use the player's entry, which would be rank 55 with
      // 10,000 - 5,400 = 4,600 points. It shows no rank, the local nickname and the board's
      // ownScore of 700.
      EXPECT_EQ(pinned.RankLabel->Text(), "-");
      EXPECT_EQ(pinned.PlayerNameLabel->Text(), "Me (You)");
      EXPECT_EQ(pinned.WinningsLabel->Text(), "700");
    }
  }
  // The player's row is brought into view; without one the list goes to the top.
  RunSeconds(0.2f);
  // The frames run just before let the refilled list settle before it is scrolled, and the second
  // after it gives the scrolling time to end.
  screen->CenterOnMe();
  RunSeconds(1);
  // Twenty rows stand above the player's. The bound comes to 20 * 78 - 320 = 1240, so the content
  // must have moved by more than that from where it rested.
  EXPECT_GT(offset(), top + 20 * 78 - 320);
  // Nobody in this fill is the player. The list is still scrolled down from the step before, which
  // is what makes the return to the top a real check.
  screen->ListOfLeaderboards(AllOf(60), AllOf(0));
  RunSeconds(0.2f);
  screen->CenterOnMe();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(offset(), top);
}

TEST_F(SeasonLeaderboards, ResultsTellWhetherThePrizesAreFinalOrNobodyRaced) {
  const Ref<Screen> screen = Open();
  LeaderboardInterface::Boards previous = AllOf(4);
  // The three results boards are put in three states: the league has entries but unpaid prizes,
  // the region has no entries, and the global board is paid. The region's prizes are unpaid as
  // well, so its message below shows that having no entries outranks waiting for the prizes.
  previous[Type::Region].entries.clear();
  previous[Type::Global].prizesAwarded = true;
  screen->ListOfLeaderboards(AllOf(4), previous);
  screen->OnViewButtonClicked();
  EXPECT_FALSE(screen->IsCurrentPeriod());
  // The button names the view that a press would lead to, not the one on show.
  EXPECT_EQ(screen->ViewButtonLabel->Text(), "Show live");
  EXPECT_EQ(screen->TimerLabel->Text(), "Completed");
  EXPECT_EQ(screen->PagingHeaderLabel->Text(), "LEAGUE - Results");
  EXPECT_EQ(Scrim(*screen), iLoc::T("lblFinalizingCheckBack").ToString());
  screen->OnRegionButtonClicked();
  EXPECT_EQ(Scrim(*screen), "No scores were posted.");
  screen->OnGlobalButtonClicked();
  EXPECT_EQ(Scrim(*screen), "");
  EXPECT_EQ(screen->Rows()[3]->PlayerNameLabel->Text(), "Rider4");
  // The arrows page through the boards without the tabs.
  screen->OnNextArrowClicked();
  // The boards follow each other as league, region, global, and the ends join: next from global
  // gives the league, and two steps back from there pass global and reach the region.
  EXPECT_EQ(screen->ShownType(), Type::League);
  screen->OnPrevArrowClicked();
  screen->OnPrevArrowClicked();
  EXPECT_EQ(screen->ShownType(), Type::Region);
  screen->OnViewButtonClicked();
  EXPECT_EQ(screen->ViewButtonLabel->Text(), "Show results");
}

TEST_F(SeasonLeaderboards, ABoardThatTheReplyLacksShowsEmptyOfTheSameSeason) {
  const Ref<Screen> screen = Open();
  LeaderboardInterface::Boards live = AllOf(5);
  // Only the league is left in the live reply, and the results reply is empty.
  live.erase(Type::Global);
  live.erase(Type::Region);
  screen->ListOfLeaderboards(live, {});
  screen->OnGlobalButtonClicked();
  // The missing board is made up rather than left null: it has the type that was asked for and
  // takes its season and its end from the board that did arrive.
  ASSERT_TRUE(screen->ShownBoard());
  EXPECT_EQ(screen->ShownBoard()->type, Type::Global);
  EXPECT_EQ(screen->SeasonTitle->Text(), "Season 52 - Live");
  EXPECT_EQ(screen->Rows()[0]->PlayerNameLabel->Text(), "-");
  // Without a region's name from the backend, the label falls back to the plain word.
  EXPECT_EQ(screen->RegionNameLabel->Text(), "REGION");
  Skip(std::chrono::seconds(1));
  // Thirty hours are 1d 6h; one second less gives 1d 5h 59m 59s.
  EXPECT_EQ(screen->TimerLabel->Text(), "Ends in 1d 5h 59m 59s");
  // A reply of nothing at all shows the results as empty too.
  screen->OnViewButtonClicked();
  EXPECT_EQ(Scrim(*screen), "No scores were posted.");
}

TEST_F(SeasonLeaderboards, TheEndOfTheSeasonAsksForTheNextOne) {
  const Ref<Screen> screen = Open();
  // 1.0 / 3600 of an hour leaves one second. The label still reads 1s after 1.1 seconds of frames,
  // because RunSeconds does not move the clock that the countdown reads; Skip does.
  screen->ListOfLeaderboards(AllOf(3, -1, 1.0 / 3600), AllOf(0));
  RunSeconds(1.1f);
  EXPECT_EQ(screen->TimerLabel->Text(), "Ends in 0m 1s");
  Skip(std::chrono::seconds(1));
  RunSeconds(1.1f);
  // When the week ends the screen lets go of its board and blanks the timer, and the popup tells
  // the player why.
  EXPECT_FALSE(screen->ShownBoard());
  EXPECT_EQ(screen->TimerLabel->Text(), "--");
  const Ref<PopupMiniScript> popup = FindComponent<PopupMiniScript>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->BodyLabel->Text(), iLoc::T("lblSeasonEndedOnPopup").ToString());
}

TEST_F(SeasonLeaderboards, AWeekThatIsUnknownOrStillPassedAfterTheReloadAsksNoMore) {
  const Ref<Screen> screen = Open();
  // Offline, a reload that the screen starts by itself brings no boards, so each reply in this
  // test is one that the test hands over.
  device->Device().SwitchNetwork(false);
  // A reply of no boards at all: nothing to count down to.
  screen->ListOfLeaderboards({}, {});
  // Long enough for a countdown to have run out and opened the popup, had the missing end been
  // read as a time already past.
  RunSeconds(2.2f);
  EXPECT_FALSE(FindComponent<PopupMiniScript>());
  EXPECT_EQ(screen->TimerLabel->Text(), "--");
  EXPECT_EQ(screen->SeasonTitle->Text(), "-");

  // This device's clock runs an hour ahead of the backend's at the week's end: the player is told
  // once, and the reload that brings the same week shows its boards waiting for their results.
  const LeaderboardInterface::Boards passed = AllOf(3, -1, -1);
  screen->ListOfLeaderboards(passed, AllOf(0));
  RunSeconds(1.1f);
  const Ref<PopupMiniScript> popup = FindComponent<PopupMiniScript>();
  ASSERT_TRUE(popup);
  popup->DoButtonFunction();
  RunSeconds(1);
  // The first popup has to be gone here, or the check after the second reply could not tell an old
  // popup from a new one.
  ASSERT_FALSE(FindComponent<PopupMiniScript>());
  // The same end arrives again. Since the player has been told of it, the screen keeps the board
  // and its rows and writes that results are being finalised in place of a countdown.
  screen->ListOfLeaderboards(passed, AllOf(0));
  RunSeconds(3.3f);
  EXPECT_FALSE(FindComponent<PopupMiniScript>());
  ASSERT_TRUE(screen->ShownBoard());
  EXPECT_EQ(screen->TimerLabel->Text(), iLoc::T("FINALIZING").ToString());
  EXPECT_EQ(screen->Rows()[0]->PlayerNameLabel->Text(), "Rider1");
  // A week that ends later is counted down, and told of when it ends.
  screen->ListOfLeaderboards(AllOf(3, -1, 1.0 / 3600), AllOf(0));
  Skip(std::chrono::seconds(2));
  EXPECT_TRUE(FindComponent<PopupMiniScript>());
  log.Take();
}

TEST_F(SeasonLeaderboards, TheViewWaitsForTheReplyOfAReloadAsTheTabsDo) {
  const Ref<Screen> screen = Open();
  screen->ListOfLeaderboards(AllOf(3), AllOf(2));
  // The reset asks for the boards anew, and with the network off that request stays without a
  // usable reply until the test supplies one.
  device->Device().SwitchNetwork(false);
  screen->ForceResetScreen();
  RunFrames(1);
  // The tap itself is asserted, so the unchanged view below means that the screen ignored the
  // press and not that the button was missed.
  ASSERT_TRUE(Tap("ViewButton"));
  EXPECT_TRUE(screen->IsCurrentPeriod());
  EXPECT_EQ(screen->ViewButtonLabel->Text(), "Show results");
  // The reply ends the waiting, and the same tap now switches to the results.
  screen->ListOfLeaderboards(AllOf(3), AllOf(2));
  ASSERT_TRUE(Tap("ViewButton"));
  EXPECT_FALSE(screen->IsCurrentPeriod());
  EXPECT_EQ(screen->PagingHeaderLabel->Text(), "LEAGUE - Results");
  log.Take();
}

TEST_F(SeasonLeaderboards, ARowShowsWhatItIsGivenAndARefillForgetsTheLastPlayer) {
  const Ref<Screen> screen = Open();
  LeaderboardRow& row = *screen->Rows()[0];
  // Zero and negative winnings both become a dash without the currency icon; positive ones are
  // grouped in thousands. The values are 64-bit, as the row takes them.
  for (const auto& [winnings, text, hasBucks] : {std::tuple{int64_t{0}, "-", false},
                                                 {int64_t{-4}, "-", false},
                                                 {int64_t{1234567}, "1,234,567", true}}) {
    row.SetData(7, "Ann", 4, winnings, "Shirt_BlueYellow", "Horse_Bay", "GB", "", "");
    EXPECT_EQ(row.WinningsLabel->Text(), text);
    EXPECT_EQ(row.BucksIcon->GetObject().IsActive(), hasBucks);
  }
  EXPECT_EQ(row.RankLabel->Text(), "7");
  EXPECT_EQ(row.TierLevelLabel->Text(), "Tier 4");
  // The sprite's name is the country code in lower case.
  EXPECT_EQ(row.GetUser().countryCodeSpriteName, "gb");
  // Codes that name no flag show none.
  row.SetData(-1, "Ann", -1, 5, "", "", "../../x", "", "");
  EXPECT_EQ(row.RankLabel->Text(), "-");
  EXPECT_EQ(row.TierLevelLabel->Text(), "");
  EXPECT_FALSE(row.FlagIcon->GetObject().IsActive());

  // Blocked and pictured, then refilled with another player: neither carries over.
  row.SetData(1, "Bob", 2, 10, "", "", "", "", "");
  row.BlockUsername();
  row.SetProfilePicTexture("", nullptr);
  EXPECT_TRUE(row.IsBlocked());
  // The row object is the same as for the last player, so the blocked mark and the picture have to
  // be reset by SetData itself.
  row.SetData(2, "Cyd", 2, 10, "", "", "", "", "");
  EXPECT_FALSE(row.IsBlocked());
  EXPECT_FALSE(row.HasProfilePic());
  EXPECT_EQ(row.PlayerNameLabel->Text(), "Cyd");
}

TEST_F(SeasonLeaderboards, ABlockedNameShowsCensoredUntilThePlayerShowsItAgain) {
  const Ref<Screen> screen = Open();
  screen->ListOfLeaderboards(AllOf(3), AllOf(0));
  LeaderboardRow& row = *screen->Rows()[1];
  // Opens the row's card, notes its name and button text, closes it and only then blocks or shows
  // the name. The returned text is therefore the state before the action, and the action is called
  // on the row directly, not through the card's button.
  const auto card = [&](const std::string& button) {
    row.OnRowClicked();
    RunSeconds(0.5f);
    const Ref<UserPopup> popup = FindComponent<UserPopup>();
    if (!popup) return std::string("no card");
    const std::string shown =
        popup->PlayerName->Text() + " " + popup->ButtonOne->Find("Label")->Get<Label>()->Text();
    popup->OnCloseClicked();
    RunSeconds(0.5f);
    if (button == "block") row.BlockUsername();
    if (button == "show") row.ShowUsername();
    return shown;
  };
  EXPECT_EQ(card("block"), "Rider2 Block name");
  // The first letter stays and each of the other five characters becomes a star.
  EXPECT_EQ(row.PlayerNameLabel->Text(), "R*****");
  // Later rows with that name show it censored, and offer to show it.
  screen->ListOfLeaderboards(AllOf(3), AllOf(0));
  // The refill hands the row the plain name again, so the block is remembered by name and outlives
  // SetData, unlike the row's own mark.
  EXPECT_EQ(row.PlayerNameLabel->Text(), "R*****");
  EXPECT_EQ(card("show"), "R***** Show name");
  EXPECT_EQ(row.PlayerNameLabel->Text(), "Rider2");
  // Showing the name also has to outlive a refill, which proves that the remembered block was
  // removed and not just the text on this row.
  screen->ListOfLeaderboards(AllOf(3), AllOf(0));
  EXPECT_EQ(row.PlayerNameLabel->Text(), "Rider2");

  // The player's own line and an empty one open no card.
  screen->Row->OnRowClicked();
  // A negative rank with a dash for a name is how an unfilled row looks to the click handler.
  screen->Rows()[0]->SetData(-1, "-", -1, -1, "", "", "", "", "");
  screen->Rows()[0]->OnRowClicked();
  RunSeconds(0.5f);
  EXPECT_FALSE(FindComponent<UserPopup>());
}

TEST_F(SeasonLeaderboards, PicturesComeOneAtATimeFromTheWebOnlyAndGoToTheRowThatStillWantsThem) {
  const Ref<Screen> screen = Open();
  LeaderboardInterface::Boards live = AllOf(3);
  live[Type::League].entries[0].metadata.profilePicUrl = "http://pictures.invalid/a.png";
  live[Type::League].entries[1].metadata.profilePicUrl = "file:///etc/passwd";
  live[Type::League].entries[2].metadata.profilePicUrl = "http://pictures.invalid/c.png";
  screen->ListOfLeaderboards(live, AllOf(0));
  // Three entries carry an address, but the one that is not a web address is never queued.
  EXPECT_EQ(screen->QueuedDownloads(), 2u);
  RunFrames(1);
  EXPECT_EQ(screen->QueuedDownloads(), 1u) << "one download runs at a time";
  // Put away before its fetch began, the picture is fetched when the screen is back.
  screen->SetEnabled(false);
  // The download taken off the queue goes back to it when the screen is disabled, so the count
  // returns from 1 to 2 and nothing is lost.
  EXPECT_EQ(screen->QueuedDownloads(), 2u);
  screen->SetEnabled(true);
  RunFrames(1);
  EXPECT_EQ(screen->QueuedDownloads(), 1u);

  // A cached picture comes at once, to the row that still shows its address.
  const auto picture = std::make_shared<Texture>(Image(2, 2));
  // With the picture cached beforehand, SetData below can set it at once, without a download or a
  // frame in between.
  Helpers::instance->AddTextureToPictureCache("http://pictures.invalid/z.png", picture);
  LeaderboardRow& row = *screen->Rows()[2];
  row.SetData(3, "Dee", 1, 5, "", "", "", "http://pictures.invalid/z.png", "");
  EXPECT_TRUE(row.HasProfilePic());
  EXPECT_EQ(row.PlayerRawPic->GetTexture(), picture);
  // This imitates a download that ends after its row has moved on. The row compares the address
  // with the one it wants now, finds them different and keeps its picture.
  row.SetProfilePicTexture("http://pictures.invalid/c.png", std::make_shared<Texture>(Image(2, 2)));
  EXPECT_EQ(row.PlayerRawPic->GetTexture(), picture);
  // The host's ending is reserved never to resolve, so the downloads still under way fail here,
  // and their errors are then cleared from the log.
  RunSeconds(5);
  log.Take();
}

TEST_F(SeasonLeaderboards, APictureIsKeptNoLargerThanItIsDrawn) {
  const Ref<Screen> screen = Open();
  const auto huge = std::make_shared<Texture>(Image(2048, 1024, Colors::White));
  const std::string url = "http://pictures.invalid/huge.png";
  // The call returns the texture that was really kept, which need not be the one handed in;
  // callers have to use the result.
  const std::shared_ptr<Texture> kept = Helpers::instance->AddTextureToPictureCache(url, huge);
  ASSERT_TRUE(kept);
  // The longer side is brought down from 2048 to 128, a factor of 16, and the shorter follows from
  // 1024 to 64, so the proportions stay. The far corner is read as well, to see that the smaller
  // picture is filled to its edge.
  EXPECT_EQ(kept->Size(), Int2(128, 64));
  EXPECT_EQ(kept->Pixels().At(127, 63), Pixel(255, 255, 255, 255));
  EXPECT_EQ(Helpers::instance->ProfilePictureCache.at(url), kept);
  LeaderboardRow& row = *screen->Rows()[0];
  row.SetData(1, "Eve", 1, 5, "", "", "", url, "");
  EXPECT_EQ(row.PlayerRawPic->GetTexture(), kept);
}

// The main menu's button

class SeasonButton : public SeasonLeaderboards {
 protected:
  // The tile alone, once its own fetch of the week's end has been answered.
  Ref<SeasonCompetitionButton> MakeButton() {
    const Ref<Object> tile = Make(R"({ "Widget": {}, "SeasonCompetitionButton": {}, "children": {
        "CountdownLabel": { "Label": {} }, "CountdownNotif": { "Sprite": {} },
        "CountdownBacking": { "Sprite": {} }, "Sheen": { "Sprite": {} } } })",
                                  ScreenManager::Instance->ScreenParent);
    RunSeconds(1);
    // The tile's own fetch may already have scheduled reminders. Clearing the stored ledger leaves
    // Due with only those that the test's own replies cause.
    device->Settings().Delete("notifications.scheduledNotifs");
    return tile->Get<SeasonCompetitionButton>();
  }
  // Reads the reminders back from the stored settings and gives each as its type and the seconds
  // from now, such as "LEADERBOARD_NEW 144000". Entries without a type and those of other features
  // are passed over, and rounding absorbs fractions of a second in the stored times.
  std::vector<std::string> Due() {
    std::vector<std::string> due;
    const std::string stored = device->Settings().GetString("notifications.scheduledNotifs");
    if (stored.empty()) return due;
    for (const JsonView& entry : JsonView::Parse(stored, "ledger")["entries"].Elements()) {
      if (entry["type"].IsNull()) continue;
      const std::string type = entry.Get<std::string>("type");
      if (!type.starts_with("LEADERBOARD")) continue;
      const auto seconds =
          (DateTime::Parse(entry.Get<std::string>("dt")) - DateTime::Now()).TotalSeconds();
      due.push_back(type + " " + std::to_string(std::lround(seconds)));
    }
    return due;
  }
};

TEST_F(SeasonButton, TheEndOfTheWeekIsStoredAndRemindedOf) {
  const Ref<SeasonCompetitionButton> button = MakeButton();
  button->ListOfLeaderboards(AllOf(1, -1, 30), AllOf(0));
  // With 30 hours left, the day reminder comes 24 hours before the end (6 h = 21600 s), the soon
  // reminder 2 hours before it (28 h = 100800 s) and the new season 10 hours after it (40 h =
  // 144000 s).
  EXPECT_THAT(Due(),
              UnorderedElementsAre("LEADERBOARD_EXPIRES_DAY 21600",
                                   "LEADERBOARD_EXPIRES_SOON 100800", "LEADERBOARD_NEW 144000"));
  EXPECT_EQ(device->Settings().GetString(PlayerPrefKeys::CurrentLeaderboardExpirationDateTime),
            DateTime::Now().AddHours(30).ToString());
  // An hour before the end only the new season is still to come.
  button->ListOfLeaderboards(AllOf(1, -1, 1), AllOf(0));
  // The new season moves with the end: one hour left plus the same ten make 11 h = 39600 s.
  EXPECT_THAT(Due(),
              UnorderedElementsAre("LEADERBOARD_EXPIRES_DAY 21600",
                                   "LEADERBOARD_EXPIRES_SOON 100800", "LEADERBOARD_NEW 39600"));
  RunSeconds(1.1f);
  EXPECT_EQ(button->GetCountdownState(), SeasonCompetitionButton::CountdownState::Alert);

  // Last week's prizes not yet paid: the tile says they are being worked out.
  LeaderboardInterface::Boards previous = AllOf(2);
  // Last week's boards have entries and none is marked as paid, which is what puts the tile into
  // this state.
  button->ListOfLeaderboards(AllOf(1, -1, 30), previous);
  EXPECT_TRUE(button->IsInAwardsPurgatory());
  RunSeconds(1.1f);
  EXPECT_EQ(button->CountdownLabel->Text(), "Finalizing");
  // Marking the global board alone is enough to end the wait, though the league and the region are
  // still unpaid.
  previous[Type::Global].prizesAwarded = true;
  button->ListOfLeaderboards(AllOf(1, -1, 30), previous);
  RunSeconds(1.1f);
  EXPECT_THAT(button->CountdownLabel->Text(), StartsWith("Ends in 1d"));
}

TEST_F(SeasonButton, PendingPrizesTakeTheCountdownsPlaceAndAFailedClaimStillOpensTheBoards) {
  const Ref<SeasonCompetitionButton> button = MakeButton();
  AwardsInterface::Award award{.type = "leaderboard", .id = "a1", .awards = {{"cash", 100}}};
  button->UpdateUIFromPendingAwards(AwardsInterface::AwardList{award});
  EXPECT_TRUE(button->HasRewardsPending);
  EXPECT_EQ(button->GetCountdownState(), SeasonCompetitionButton::CountdownState::Winner);
  EXPECT_EQ(button->CountdownLabel->Text(), iLoc::T("YOU WON!").ToString());
  // Frames go by so that the regular countdown has its chance to write over the label; the pending
  // win must keep its place.
  RunSeconds(1.5f);
  EXPECT_EQ(button->CountdownLabel->Text(), iLoc::T("YOU WON!").ToString());

  // The backend has nothing pending: the error, and then the boards.
  bool opened = false;
  // A press with prizes pending claims them first and holds the callback back. The award was made
  // up by this test, so the backend knows nothing of it and the claim fails.
  button->OnButtonPressed({world.Root(), [&] { opened = true; }});
  RunSeconds(1);
  EXPECT_THAT(log.Take(), Contains(HasSubstr("OnClaimFail")));
  EXPECT_FALSE(opened);
  EXPECT_FALSE(button->HasRewardsPending);
  // Only confirming the error runs the callback, so the player reads the message before the boards
  // open.
  button->OnClaimFailConfirm();
  EXPECT_TRUE(opened);
}

TEST(SeasonButtonSums, AddEachCurrencyOfAllTheAwards) {
  using Award = AwardsInterface::Award;
  // The cash of two awards adds up to 100 + 250 = 350, the premium comes from one, and the award
  // without prizes adds nothing. ElementsAre also holds the order of the currencies.
  const AwardsInterface::AwardList list{Award{.awards = {{"cash", 100}, {"premium", 5}}},
                                        Award{.awards = {{"cash", 250}}}, Award{}};
  EXPECT_THAT(SeasonCompetitionButton::GetPendingRewards(list),
              ElementsAre(Pair("cash", 350), Pair("premium", 5)));
}

// The reward popup's rows

class ResultRows : public SeasonLeaderboards {};

TEST_F(ResultRows, EachBoardsRowShowsItsPlaceAndPrizeAndUnreadableAwardsAreLeftOut) {
  using Award = AwardsInterface::Award;
  const Ref<Object> object =
      Instantiate(Prefab::Load("Prefabs/Leaderboards/LeaderboardResultRows"));
  const Ref<LeaderboardResultRows> rows = object->Get<LeaderboardResultRows>();
  // The container is hidden from the start and an empty list leaves it so; it takes at least one
  // readable award to show it.
  EXPECT_FALSE(rows->LeaderboardResultsContainer->IsActive());
  rows->SetData({});
  EXPECT_FALSE(rows->LeaderboardResultsContainer->IsActive());

  // The type in the metadata picks the row, whatever its case: "SHARD" fills the global row and
  // "cohort" the league's. The third award cannot be parsed and is logged; the fourth parses but
  // names no known board, so it is dropped silently.
  rows->SetData({
      Award{.id = "1",
            .awards = {{"cash", 25000}},
            .metadata = R"({"periodId": 3, "type": "SHARD", "place": 1})"},
      Award{.id = "2",
            .awards = {{"premium", 15}},
            .metadata = R"({"periodId": 3, "type": "cohort", "place": 2})"},
      Award{.id = "3", .awards = {{"cash", 9}}, .metadata = "not json"},
      Award{.id = "4",
            .awards = {{"cash", 9}},
            .metadata = R"({"periodId": 3, "type": "guild", "place": 1})"},
  });
  EXPECT_THAT(log.Take(), SizeIs(1)) << "the award that is not JSON";
  EXPECT_TRUE(rows->LeaderboardResultsContainer->IsActive());
  EXPECT_EQ(rows->PlaceGlobal->Text(), "1st");
  EXPECT_EQ(rows->RewardGlobal->Text(), "25,000");
  EXPECT_EQ(rows->IconGlobal->SpriteName(), Helpers::IconCashSpriteName);
  EXPECT_EQ(rows->PlaceLeague->Text(), "2nd");
  EXPECT_EQ(rows->RewardLeague->Text(), "15");
  EXPECT_EQ(rows->IconLeague->SpriteName(), Helpers::IconHorseshoesSpriteName);
  // No award was for the region, so its place stays a dash while the other rows are filled.
  EXPECT_EQ(rows->PlaceRegion->Text(), "-");
  RunSeconds(1.5f);
  // The rows slide in, and the exact comparison requires each to end on its target and not merely
  // near it.
  EXPECT_EQ(rows->GlobalRow->LocalPosition().x, rows->targetGlobalX);
  EXPECT_EQ(rows->RegionRow->LocalPosition().x, rows->targetRegionX);
  EXPECT_EQ(rows->LeagueRow->LocalPosition().x, rows->targetLeagueX);
}

// Two games on one backend

// Made first and ended last, so that the games never lack their backend.
struct WithServices {
  // Members are destroyed in reverse order, so the server stops before the backend that answers
  // its requests, and the backend goes before the folder that it works in. Keep the three in this
  // order.
  TempFolder backendFolder;
  std::shared_ptr<services::Backend> backend =
      std::make_shared<services::Backend>(services::Backend::Options{
          backendFolder.Path(), BakedFolder(), platform::Deployment(BakedFolder())});
  services::Server server{backend->Handler(), services::Server::Options{}};
};

// Each game on its own data folder, both over loopback to one backend, as to a
// `stallory-services`.
class SeasonBetweenTwoGames : protected WithServices, public GameTest {
 protected:
  SeasonBetweenTwoGames() {
    // The server chooses its port at run time, so the deployment that names it can only be written
    // once the server exists.
    const std::string host = fmt::format("127.0.0.1:{}", server.Port());
    device.folder.Write("deployment.json",
                        fmt::format(R"({{"contentHost": "{0}", "assetHost": "{0}", "apiHost": "{0}",
                         "identityHost": "{0}", "syncHost": "{0}", "scheme": "http"}})",
                                    host));
    // Emptying the device's own backend maker leaves the shared server as the one that answers, so
    // both players' scores meet there.
    device.options.makeBackend = {};
  }

  // Switches to the other player's game. The data folder has to change before the relaunch, which
  // starts the game on that player's save; the web service, the nickname and the helpers are set
  // up again after it. The UI is loaded only if no screen manager is there yet.
  void PlayAs(const TempFolder& player, const std::string& nickName) {
    device.options.dataFolder = player.Path() / "data";
    Relaunch();
    const platform::Deployment& deployment = device->Deployment();
    Wendrel::WebServices::WebService::Initialize(
        deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
    Player().SetNickName(nickName);
    startUp->Add<Helpers>();
    if (!ScreenManager::Instance) Scenes::Load("UI");
    RunSeconds(1);
    log.Take();
  }
  void Post(int64_t score) {
    // A failed post is reported as a test failure at once, since the boards checked later would
    // otherwise just lack a row without saying why.
    LeaderboardInterface::ReportScore(score, LeaderboardInterface::LeaderboardsCallback(),
                                      [](int64_t) { ADD_FAILURE() << "the post failed"; });
    RunSeconds(0.5f);
  }
  // The rows of the board that the screen shows, as "RANK NAME WINNINGS".
  static std::vector<std::string> Shown(const Screen& screen) {
    std::vector<std::string> rows;
    for (const Ref<LeaderboardRow>& row : screen.Rows()) {
      // Unfilled rows stay in the list with a dash for a rank, so the first one marks the end of
      // the entries.
      if (row->RankLabel->Text() == "-") break;
      rows.push_back(row->RankLabel->Text() + " " + row->PlayerNameLabel->Text() + " " +
                     row->WinningsLabel->Text());
    }
    return rows;
  }
  Ref<Screen> OpenBoards() {
    // Unlike Open, this goes through the screen manager with the network on, and the two seconds
    // let the screen's own request fill the boards.
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD,
                                                 ScreenTweens::NONE);
    RunSeconds(2);
    return FindComponent<Screen>();
  }

  TempFolder ann, bob;
};

TEST_F(SeasonBetweenTwoGames, SeeEachOtherAndTheWinnerClaimsThePrizeOnce) {
  // Ann posts first and Bob's game is opened last, so both scores are on the backend before a
  // board is fetched.
  PlayAs(ann, "Ann");
  Post(900);
  PlayAs(bob, "Bob");
  Post(500);
  Ref<Screen> screen = OpenBoards();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->ShownType(), Type::League);
  EXPECT_THAT(Shown(*screen), ElementsAre("1 Ann 900", "2 Bob (You) 500"));
  screen->OnGlobalButtonClicked();
  EXPECT_THAT(Shown(*screen), ElementsAre("1 Ann 900", "2 Bob (You) 500"));
  EXPECT_EQ(screen->Row->RankLabel->Text(), "2");
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(2);

  // The week in which both scores were posted is now over, so they have moved from the live view
  // to the results, which Ann has to switch to.
  Skip(std::chrono::weeks(1));
  PlayAs(ann, "Ann");
  screen = OpenBoards();
  screen->OnViewButtonClicked();
  EXPECT_THAT(Shown(*screen), ElementsAre("1 Ann (You) 900", "2 Bob 500"));
  EXPECT_EQ(Scrim(*screen), "") << "the prizes are final";

  // The menu's tile tells of the win, and its press pays it.
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
  RunSeconds(3);
  const Ref<SeasonCompetitionButton> tile = FindComponent<SeasonCompetitionButton>();
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->CountdownLabel->Text(), iLoc::T("YOU WON!").ToString());
  // The balances are read before the press, so that the differences below are the prizes alone.
  const uint32_t cash = Player().cash();
  const int premium = Player().premium();
  int opened = 0;
  tile->OnButtonPressed({world.Root(), [&] { ++opened; }});
  RunSeconds(3);
  EXPECT_EQ(opened, 0) << "the player stays to see the prizes";
  // One press pays all three first places. The league's row shows the 25,000 cash and the region's
  // 15 of the premium, which leaves 45 - 15 = 30 premium from the rest.
  EXPECT_EQ(Player().cash(), cash + 25000);
  EXPECT_EQ(Player().premium(), premium + 45);
  const Ref<LeaderboardResultRows> rows = FindComponent<LeaderboardResultRows>();
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->PlaceGlobal->Text(), "1st");
  EXPECT_EQ(rows->RewardLeague->Text(), "25,000");
  EXPECT_EQ(rows->RewardRegion->Text(), "15");
  ScreenManager::Instance->CloseAnyPopups();
  RunSeconds(1);

  // With nothing left to claim, the second press goes straight to the callback, and the unchanged
  // balances show that the prizes were not paid twice.
  tile->OnButtonPressed({world.Root(), [&] { ++opened; }});
  RunSeconds(1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(Player().cash(), cash + 25000);
  EXPECT_EQ(Player().premium(), premium + 45);
  log.Take();
}

}  // namespace
