/*
 * Asks the backend for the live season's boards and the last one's, and draws one of them at a
 * time. ResetScreen and PostScore ask; ListOfLeaderboards stores both answers and selects the
 * league. From there SetSelectedToggle leads to SetActiveLeaderboard, which copies the chosen
 * board into ldrBoard, and RefreshUI redraws the screen from that copy. The list index picks the
 * kind of board and _isCurrentPeriod picks the season. Update runs two things beside this: the
 * countdown, which drops ldrBoard when the week ends, and the picture queue, which lets one
 * download run at a time.
 */
#include "game/career/leaderboards/OnlineStakesLeaderboardScreenScript.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/leaderboards/RewardLineItem.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/leaderboards/OutsideText.h"
#include "game/online/webservices/WebService.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/widgets/WaitTimer.h"
#include "platform/Platform.h"

namespace {

using Wendrel::Utils::DateTime;
using Wendrel::WebServices::LeaderboardInterface;

constexpr std::string_view NoTimer = "--";
constexpr std::string_view EmptyRowName = "-";

// The switch has no default, so Global and any value outside the three kinds both come out as
// "Global".
LocalizationKey TypeKey(LeaderboardInterface::LeaderboardType type) {
  switch (type) {
    case LeaderboardInterface::LeaderboardType::League:
      return "League";
    case LeaderboardInterface::LeaderboardType::Region:
      return "Region";
    case LeaderboardInterface::LeaderboardType::Global:
      break;
  }
  return "Global";
}

// A board that the reply lacks shows as one without entries, of the same season as the others.
LeaderboardInterface::Leaderboard BoardFor(const LeaderboardInterface::Boards& boards,
                                           LeaderboardInterface::LeaderboardType type) {
  // For example, if a reply holds just the global board of season 12, the league comes back
  // without entries but with season 12 and the same end of the week, so the title and the
  // countdown still work on that tab. If the reply is empty there is nothing to copy from, and
  // WeekKnown decides what the title and timer show.
  if (const auto found = boards.find(type); found != boards.end()) return found->second;
  LeaderboardInterface::Leaderboard board = LeaderboardInterface::BoardOf(boards, type);
  if (!boards.empty()) {
    const LeaderboardInterface::Leaderboard& other = boards.begin()->second;
    board.season = other.season;
    board.periodExpiration = other.periodExpiration;
    board.isForCurrentWeek = other.isForCurrentWeek;
    board.prizesAwarded = other.prizesAwarded;
  }
  return board;
}

// A board that no reply gave, nor any board beside it, belongs to no week that is known: it has
// nothing to count down to.
bool WeekKnown(const LeaderboardInterface::Leaderboard& board) {
  return board.season > 0 && board.periodExpiration > DateTime::MinValue();
}

// Without a backend to ask the loading veil stays, as for a fetch that failed.
bool CanAsk() { return Wendrel::WebServices::WebService::IsInitialized(); }

// An amount as the prize lines take it.
int AsInt(int64_t amount) {
  // The clamp runs in 64 bits, before the cast, so a large amount stops at WDUtils::MaxINT()
  // instead of wrapping. A negative one, such as -5, becomes 0, which the prize line hides.
  return static_cast<int>(std::clamp<int64_t>(amount, 0, WDUtils::MaxINT()));
}

// The backend names a region by one of our text keys. Its answer is outside input all the same:
// what could not be a key shows as the plain word for a region.
LocalizedString RegionName(const std::optional<std::string>& region) {
  // A name counts as a key only if OutsideText::Name gives it back unchanged and it holds no
  // brace. A missing or empty region takes the same way out as a rejected one.
  const bool isKey = region && !region->empty() &&
                     Wendrel::WebServices::OutsideText::Name(*region) == *region &&
                     region->find_first_of("{}") == std::string::npos;
  return (isKey ? iLoc::T(*region) : iLoc::T("REGION")).ToUpper();
}

}  // namespace

COMPONENT(OnlineStakesLeaderboardScreenScript) {
  FIELDS(Row, RegionColorDummy, RowMount, ScrollView, TimerLabel, ViewButtonLabel,
         PagingHeaderLabel, ColumnRankHeader, LeagueButtonLabel, RegionNameLabel, GlobalButtonLabel,
         SeasonTitle, Scrim, Spinner, ScrimMessage, ButtonScrim, FirstPlace, SecondPlace,
         ThirdPlace, PrizeTransition, LeagueButton, RegionButton, GLobalButton, Hand, CheckComplete,
         WaitTimerClock);
  HANDLERS(OnLeagueButtonClicked, OnRegionButtonClicked, OnGlobalButtonClicked, OnNextArrowClicked,
           OnPrevArrowClicked, OnViewButtonClicked, OnGoRaceClicked, CenterOnMe,
           ResetScrollViewToTop, ForceResetScreen);
}

// Both arrays follow the order of _leaderboardTypes: 0 is the league, 1 the region, 2 the global
// board. SetSelectedToggle uses one index for all three, so a new kind needs its place in each.
void OnlineStakesLeaderboardScreenScript::Awake() {
  LeaderboardToggles = {LeagueButton, RegionButton, GLobalButton};
  TypeButtonLabels = {LeagueButtonLabel, RegionNameLabel, GlobalButtonLabel};
  _queuedDownloads.clear();
  LeaderboardRow::OnPictureRequested.Subscribe(
      this, [this](const std::string& url, const LeaderboardRow::PictureCallback& callback) {
        OnPictureRequested(url, callback);
      });
}

// A picture still waiting for its fetch goes back to the front of the queue, to be waited for again
// when the screen comes back; a fetch that runs already ends as it would have.
void OnlineStakesLeaderboardScreenScript::OnDisable() {
  if (!_waitingPicture) return;
  // The routine has to stop before the flag is cleared. Otherwise Update could start a second
  // Download while the first still sleeps, and the first would wake to take the second one's
  // request.
  _pictureWait.Stop();
  _queuedDownloads.push_front(std::move(*_waitingPicture));
  _waitingPicture.reset();
  _downloadInProgress = false;
}

void OnlineStakesLeaderboardScreenScript::OnDestroy() {
  // The signal is static and outlives the screen, while the subscribed lambda holds `this`.
  LeaderboardRow::OnPictureRequested.Unsubscribe(this);
}

void OnlineStakesLeaderboardScreenScript::Start() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
    ScreenManager::Instance->SetBackgroundVisibility(true, BackgroundManager::Backgrounds::NORMAL);
  }
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();

  PrizeTransition->GetObject().SetActive(true);
  // This is how far RefreshUI slides the strip: on a screen 1280 units wide it is 1280 + 200 =
  // 1480, enough to leave the view. The home position is read here, before any tween has moved it,
  // because each refresh starts from it again.
  _PrizeTransitionWidth =
      static_cast<int>(ScreenManager::GetUIScreenSize().x + PrizeTransitionExtraWidth);
  PrizeTransition->SetWidth(static_cast<float>(_PrizeTransitionWidth));
  _prizeTransitionHomePosition = PrizeTransition->GetObject().LocalPosition();
  // The hidden sprite serves just as the source of the highlight colour for the selected tab and
  // the player's rows.
  _regionColor = RegionColorDummy->GetColor();
  RegionColorDummy->GetObject().SetActive(false);

  // The fifty list rows are copies of Row, which itself stays as the pinned line. They must exist
  // before ResetScreen asks for boards, since RefreshUI fills at most as many entries as there are
  // rows.
  for (int i = 0; i < _rowCount; ++i) {
    const Ref<Object> copy = Instantiate(Row->GetObject(), RowMount);
    copy->SetName("Row" + std::to_string(i + 1));
    copy->SetLocalEuler(Vec3(0));
    copy->SetLocalScale(1);
    const Ref<LeaderboardRow> row = copy->Get<LeaderboardRow>();
    row->SetData(-1, "--", -1, -1, "", "", "", "", "");
    _rows.push_back(row);
  }
  CallLater(ScrollDelay, [this] { ResetScrollViewToTop(); });
  ResetScreen(false);
}

// Puts the screen into its waiting look and then asks for the boards. With no backend it returns
// with the veil up and _awaitingReply still set, so the view button stays without effect until a
// later reset is answered.
void OnlineStakesLeaderboardScreenScript::ResetScreen(bool force) {
  _firstLoad = true;
  _awaitingReply = true;
  ButtonScrim->SetActive(true);
  SeasonTitle->SetText("-");
  PagingHeaderLabel->GetObject().SetLocalPosition(_pagingHeaderNormalPosition);
  PagingHeaderLabel->SetText("");
  RegionNameLabel->SetText(iLoc::T("REGION"));
  CheckComplete->SetActive(false);
  Hand->SetActive(false);
  WaitTimerClock->PlayTimerImmediate();
  for (const Ref<RewardLineItem>& prize : {FirstPlace, SecondPlace, ThirdPlace}) prize->SetBlank();
  // NoToggle is -5 and matches no tab, so all three turn grey and sink, and SetSelectedToggle
  // returns before it would draw the boards still held from before.
  SetSelectedToggle(NoToggle);
  ViewButtonLabel->SetText(iLoc::T("Show Results"));
  ShowScrim(iLoc::T("retreivingLeaderboards"), true);
  if (!CanAsk()) return;
  LeaderboardInterface::GetLeaderboards(
      this,
      [this](const Boards& live, const Boards& previous) { ListOfLeaderboards(live, previous); },
      force);
}

// Unlike ResetScreen it leaves the rows, prizes and tabs as they are under the veil, and does not
// force the fetch.
void OnlineStakesLeaderboardScreenScript::PostScore(const std::vector<int64_t>& /*scores*/) {
  ShowScrim(iLoc::T("retreivingLeaderboards"), false);
  if (!CanAsk()) return;
  LeaderboardInterface::GetLeaderboards(
      this,
      [this](const Boards& live, const Boards& previous) { ListOfLeaderboards(live, previous); },
      false);
}

void OnlineStakesLeaderboardScreenScript::ListOfLeaderboards(const Boards& live,
                                                             const Boards& previous) {
  // The reply can come long after the question, so nothing is touched once the component is no
  // longer live.
  if (!IsLive()) return;
  _liveLeaderboards = live;
  _previousLeaderboards = previous;
  _hasLeaderboards = true;
  _awaitingReply = false;
  HideScrim();
  ButtonScrim->SetActive(false);
  // The boards and _hasLeaderboards must be set by now, because SetActiveLeaderboard returns at
  // once without them. The region's name is set afterwards since RefreshUI sets it only when a
  // region board is drawn.
  SetSelectedToggle(0);
  RegionNameLabel->SetText(RegionName(BoardFor(_liveLeaderboards, LeaderboardType::Region).region));
}

// Highlights one tab and shows its board. An index outside the tabs clears the highlight and
// leaves the shown board and both indices alone.
void OnlineStakesLeaderboardScreenScript::SetSelectedToggle(int selected) {
  for (int i = 0; i < static_cast<int>(LeaderboardToggles.size()); ++i) {
    const Ref<Sprite>& toggle = LeaderboardToggles[i];
    const bool isSelected = i == selected;
    toggle->SetColor(ToggleGrey);
    // An earlier move is ended first; two tweens on the same object would pull its height towards
    // different ends when tabs are changed within the 0.25 seconds of the move.
    Tweens::Kill(toggle->GetObject());
    Tweens::MoveLocalY(toggle->GetObject(), isSelected ? ToggleSelectedY : ToggleY, ToggleTime);
    Tweens::Kill(TypeButtonLabels[i]->GetObject());
    Tweens::MoveLocalY(TypeButtonLabels[i]->GetObject(),
                       isSelected ? ToggleLabelSelectedY : ToggleLabelY, ToggleTime);
  }
  if (selected < 0 || selected >= static_cast<int>(LeaderboardToggles.size())) return;
  LeaderboardToggles[selected]->SetColor(_regionColor);
  _currentLeaderboardTypeIndex = selected;
  _LeaderboardListIndex = selected;
  SetActiveLeaderboard();
}

void OnlineStakesLeaderboardScreenScript::SetActiveLeaderboard() {
  if (!_hasLeaderboards) return;
  const Boards& boards = _isCurrentPeriod ? _liveLeaderboards : _previousLeaderboards;
  CheckComplete->SetActive(!_isCurrentPeriod);
  Hand->SetActive(_isCurrentPeriod);
  ldrBoard = BoardFor(boards, _leaderboardTypes[_LeaderboardListIndex]);
  if (ldrBoard->entries.empty() && _firstLoad) {
    // Nobody of the league has raced yet: the region is likelier to show someone.
    _firstLoad = false;
    // _firstLoad is already false here. Were it still set, a region board without entries would
    // come back into this branch and the two methods would call each other for ever; as it is, the
    // empty region board is drawn.
    SetSelectedToggle(1);
    return;
  }
  _firstLoad = false;
  RefreshUI();
}

// Redraws everything from ldrBoard. Old content goes first, because a board fills only as many
// rows as it has entries: with 12 of them, rows 0 to 11 are filled and the other 38 keep the dash
// from ClearRows. The veil is also lowered first, so that the messages further down can raise it
// again.
void OnlineStakesLeaderboardScreenScript::RefreshUI() {
  HideScrim();
  _youAreInLeaderboard = false;
  _youIndex = 0;
  ClearRows();
  PagingHeaderLabel->GetObject().SetLocalPosition(_pagingHeaderNormalPosition);
  PagingHeaderLabel->SetText("");
  PrizeTransition->GetObject().SetActive(true);
  // A slide still running from the last refresh would carry the strip away from its home position,
  // so it is ended before the strip is put back.
  Tweens::Kill(PrizeTransition->GetObject());
  PrizeTransition->GetObject().SetLocalPosition(_prizeTransitionHomePosition);
  if (!ldrBoard) return;
  const Leaderboard& board = *ldrBoard;

  const LocalizedString typeName = iLoc::T(TypeKey(board.type)).ToUpper();
  LocalizedString title = iLoc::T("SEASON", {"season", std::to_string(board.season)});
  if (_isCurrentPeriod) {
    PagingHeaderLabel->SetText(typeName + LocalizedString::Verbatim(" - ") + iLoc::T("LIVE"));
    title = title + LocalizedString::Verbatim(" - ") + iLoc::T("Live");
  } else {
    PagingHeaderLabel->SetText(typeName + LocalizedString::Verbatim(" - ") + iLoc::T("RESULTS"));
  }
  SeasonTitle->SetText(WeekKnown(board) ? title : LocalizedString::Verbatim("-"));

  // The strip rests at home for 0.2 seconds while the prizes below get their new amounts, then
  // moves out to the right in 0.33 seconds.
  Tweens::MoveLocalX(PrizeTransition->GetObject(),
                     _prizeTransitionHomePosition.x + static_cast<float>(_PrizeTransitionWidth),
                     PrizeTransitionTime)
      .SetDelay(PrizeTransitionDelay)
      .SetEase(Ease::InSine);
  FirstPlace->SetData(AsInt(board.firstPrize.cash), AsInt(board.firstPrize.premium), "place1");
  SecondPlace->SetData(AsInt(board.secondPrize.cash), AsInt(board.secondPrize.premium), "place2");
  ThirdPlace->SetData(AsInt(board.thirdPrize.cash), AsInt(board.thirdPrize.premium), "place3");

  if (board.type == LeaderboardType::League && board.entries.empty()) {
    ShowScrim(
        iLoc::T(_isCurrentPeriod ? "lblNoOnlineStakesThisSeason" : "lblNoOnlineStakesLastSeason"),
        false);
  }
  // The region's header sits 9 units higher than the others, at -23 instead of -32. The tab takes
  // the name from the board on show, as last season's region can differ from the live one.
  if (board.type == LeaderboardType::Region) {
    PagingHeaderLabel->GetObject().SetLocalPosition(_pagingHaderRegionPosition);
    RegionNameLabel->SetText(RegionName(board.region));
  }

  // Bounded by both sizes: of 60 entries the first 50 are drawn. An own entry beyond them is not
  // marked, and the player gets the pinned line from ShowOwnLine instead.
  for (size_t i = 0; i < board.entries.size() && i < _rows.size(); ++i) {
    const LeaderboardInterface::LeaderboardEntry& entry = board.entries[i];
    const LeaderboardInterface::Metadata& card = entry.metadata;
    // One lambda fills both the list row and the pinned row, so the player's two lines show the
    // same data. The colours go in as jockey, then horse; both are strings, so the compiler would
    // not notice a swap.
    const auto fill = [&](LeaderboardRow& row) {
      row.SetData(entry.rank, card.nickName, card.tier, entry.score, card.jockeyColor,
                  card.horseColor, entry.countryCode, card.profilePicUrl, card.horseColorMod);
    };
    fill(*_rows[i]);
    if (!entry.isOwnEntry) continue;
    _youAreInLeaderboard = true;
    _youIndex = static_cast<int>(i);
    _rows[i]->SetIsYou(_regionColor, true);
    fill(*Row);
    Row->SetIsYou(_regionColor, false);
  }

  if (!_isCurrentPeriod) {
    TimerLabel->SetText(iLoc::T("COMPLETED"));
    // Three cases for a past season: entries without awarded prizes say that results are being
    // worked out, no entries say that nobody scored, and entries with awarded prizes leave the
    // list uncovered.
    if (!board.entries.empty() && !board.prizesAwarded) {
      ShowScrim(iLoc::T("lblFinalizingCheckBack"), false);
    } else if (board.entries.empty()) {
      ShowScrim(iLoc::T("No scores were posted."), false);
    }
  }
  if (!_youAreInLeaderboard) ShowOwnLine();
  CallLater(ScrollDelay, [this] { ResetScrollViewToTop(); });
}

// The player has no line of the board's best: the pinned one shows who they are, unranked.
void OnlineStakesLeaderboardScreenScript::ShowOwnLine() {
  const User* user =
      UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  // Without an active horse these stay empty, and without a region manager the tier is -1, which a
  // row shows as nothing to tell.
  std::string coat, silks, tint;
  if (horse) {
    coat = horse->horsecolor();
    silks = horse->jockeycolor();
    tint = WDUtils::ColorToRGBAString(horse->hybridColorMod());
  }
  const int tier =
      RegionDataManager::Instance ? RegionDataManager::Instance->GetMaxRegionUnlocked() : -1;
  const std::string country =
      WDNativeUtils::Instance ? WDNativeUtils::Instance->GetLocaleInfo().Region : "";
  // The rank is -1 for unranked, yet the score is the player's own as the board reports it, or 0
  // when no board is held.
  Row->SetData(-1, user ? user->nickName() : "", tier, ldrBoard ? ldrBoard->ownScore : 0, silks,
               coat, country, user ? user->profilePicUrl().value_or("") : "", tint);
  // Drawn as the horse is everywhere else: a custom hybrid's own coat has no head of its own.
  if (horse) Row->HorseIcon->SetHorseIcon(horse);
  Row->SetIsYou(_regionColor, false);
}

// Clears the list only; the pinned row is rewritten later in RefreshUI, by an own entry or by
// ShowOwnLine.
void OnlineStakesLeaderboardScreenScript::ClearRows() {
  for (const Ref<LeaderboardRow>& row : _rows) {
    row->SetData(-1, std::string(EmptyRowName), -1, -1, "", "", "", "", "");
  }
}

// There is one veil for the whole screen, so a later message replaces an earlier one.
void OnlineStakesLeaderboardScreenScript::ShowScrim(const LocalizedString& message,
                                                    bool showSpinner) {
  Scrim->SetActive(true);
  ScrimMessage->SetText(message);
  Spinner->SetActive(showSpinner);
}

void OnlineStakesLeaderboardScreenScript::HideScrim() { Scrim->SetActive(false); }

void OnlineStakesLeaderboardScreenScript::ShowExpirationPopup() {
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("lblSeasonEndedOnPopup"),
      BetterPopupButton("GO TO NEXT SEASON", this, [this] { ForceResetScreen(); }));
}

void OnlineStakesLeaderboardScreenScript::OnLeagueButtonClicked() {
  if (_currentLeaderboardTypeIndex == 0) return;
  SetSelectedToggle(0);
  if (AudioManager::instance) AudioManager::instance->PlayTickSound();
}

void OnlineStakesLeaderboardScreenScript::OnRegionButtonClicked() {
  if (_currentLeaderboardTypeIndex == 1) return;
  SetSelectedToggle(1);
  if (AudioManager::instance) AudioManager::instance->PlayTickSound();
}

void OnlineStakesLeaderboardScreenScript::OnGlobalButtonClicked() {
  if (_currentLeaderboardTypeIndex == 2) return;
  SetSelectedToggle(2);
  if (AudioManager::instance) AudioManager::instance->PlayTickSound();
}

void OnlineStakesLeaderboardScreenScript::OnNextArrowClicked() {
  // Wraps round at the end: from 2, the global board, (2 + 1) % 3 leads back to 0, the league.
  _LeaderboardListIndex = (_LeaderboardListIndex + 1) % static_cast<int>(_leaderboardTypes.size());
  SetActiveLeaderboard();
}

void OnlineStakesLeaderboardScreenScript::OnPrevArrowClicked() {
  const int count = static_cast<int>(_leaderboardTypes.size());
  // The count is added first because % keeps the sign of a negative number in C++: from 0, (0 + 3
  // - 1) % 3 gives 2, where -1 % 3 would give -1 and index outside the array.
  _LeaderboardListIndex = (_LeaderboardListIndex + count - 1) % count;
  SetActiveLeaderboard();
}

void OnlineStakesLeaderboardScreenScript::OnViewButtonClicked() {
  // The boards held are those of the week before the reload.
  if (_awaitingReply) return;
  AudioManager::ButtonSound();
  _isCurrentPeriod = !_isCurrentPeriod;
  // The button names what the next press will show, not what is on the screen now.
  ViewButtonLabel->SetText(iLoc::T(_isCurrentPeriod ? "Show Results" : "Show Live"));
  SetActiveLeaderboard();
}

void OnlineStakesLeaderboardScreenScript::OnGoRaceClicked() {
  AudioManager::ButtonSound();
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->SetBackgroundVisibility(true, BackgroundManager::Backgrounds::NORMAL);
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_ONLINESTAKES,
                                               ScreenTweens::TWEEN_UP);
}

void OnlineStakesLeaderboardScreenScript::CenterOnMe() {
  // Short of an own line in the list it goes to the top; the second test keeps the index within
  // the rows.
  if (!_youAreInLeaderboard || _youIndex >= static_cast<int>(_rows.size()))
    return ResetScrollViewToTop();
  ScrollView->CentreOn(_rows[_youIndex]->GetObject());
}

void OnlineStakesLeaderboardScreenScript::ResetScrollViewToTop() { ScrollView->SetScrollAmount(0); }

void OnlineStakesLeaderboardScreenScript::Update() {
  // Only a live board counts down, so that "COMPLETED" stays on the label for a past one. _elapsed
  // starts at a full interval, which makes the first frame with a board write the timer at once.
  if (ldrBoard && _isCurrentPeriod) {
    _doesTimerNeedUpdate = true;
    _elapsed += Time::Delta();
    if (_elapsed >= TimerInterval) {
      _elapsed = 0;
      UpdateTimer();
    }
  } else if (!ldrBoard && _doesTimerNeedUpdate) {
    _doesTimerNeedUpdate = false;
    TimerLabel->SetText(NoTimer);
  }
  // The flag covers both the short wait and the fetch, so the next request leaves the queue only
  // after the last one has been answered or put back by OnDisable.
  if (!_queuedDownloads.empty() && !_downloadInProgress) {
    _downloadInProgress = true;
    _waitingPicture = std::move(_queuedDownloads.front());
    _queuedDownloads.pop_front();
    _pictureWait = StartRoutine(Download());
  }
}

// Needs a board in ldrBoard, which Update checks, and may leave it empty at the end.
void OnlineStakesLeaderboardScreenScript::UpdateTimer() {
  if (!WeekKnown(*ldrBoard)) {
    TimerLabel->SetText(NoTimer);
    return;
  }
  _countdownSpan = ldrBoard->periodExpiration - DateTime::Now();
  // _endedWeek is empty until a week has run out on this screen, and an empty optional equals no
  // date. The first pass at or after the end therefore goes on to the popup; a reload that brings
  // the same end again stops here, without a second popup.
  if (_countdownSpan.TotalSeconds() <= 0 && _endedWeek == ldrBoard->periodExpiration) {
    // The player was told of this week's end already, and the backend has no newer week yet (or
    // this device's clock runs ahead of it): the week's boards stay, waiting for their results.
    TimerLabel->SetText(iLoc::T("FINALIZING"));
    return;
  }
  TimerLabel->SetText(iLoc::T("ENDS IN").ToString() + " " +
                      UITimeFormatter::GetLongerString(_countdownSpan));
  if (_countdownSpan.TotalSeconds() > 0) return;
  // The date is copied before the board that holds it is dropped. Dropping the board ends the
  // countdown and lets Update write the "--" once, while the rows stay as they were drawn.
  _endedWeek = ldrBoard->periodExpiration;
  ShowExpirationPopup();
  ldrBoard.reset();
}

// Answers at once, within the row's own call, when the picture is cached; otherwise the request
// waits its turn in the queue. Equal addresses are not merged, since each request has its own
// callback to answer.
void OnlineStakesLeaderboardScreenScript::OnPictureRequested(
    const std::string& url, const LeaderboardRow::PictureCallback& callback) {
  // Only what could be a picture on the web is fetched; the platform bounds its size.
  if (Wendrel::WebServices::OutsideText::PictureAddress(url).empty()) return;
  if (Helpers::instance) {
    const auto& cache = Helpers::instance->ProfilePictureCache;
    if (const auto found = cache.find(url); found != cache.end()) {
      if (callback) callback(url, found->second);
      return;
    }
  }
  _queuedDownloads.push_back({url, callback});
}

Routine OnlineStakesLeaderboardScreenScript::Download() {
  co_await Seconds(DownloadDelay);
  if (!_waitingPicture) co_return;
  // Moving out of an optional leaves it engaged, so the reset is what tells OnDisable that nothing
  // waits any more. From here on the fetch runs to its end even if the screen is disabled.
  ProfilePicQueue request = std::move(*_waitingPicture);
  _waitingPicture.reset();
  platform::Current().Pictures().Fetch(
      request.url, this, [this, request](std::shared_ptr<Texture> texture) {
        // Cleared before the early return, so that a picture that failed to load does not hold up
        // the rest of the queue. The lambda has its own copy of the request, because the routine's
        // local is gone by the time the answer comes.
        _downloadInProgress = false;
        if (!texture || !request.onComplete) return;
        if (Helpers::instance)
          texture = Helpers::instance->AddTextureToPictureCache(request.url, texture);
        request.onComplete(request.url, texture);
      });
}
