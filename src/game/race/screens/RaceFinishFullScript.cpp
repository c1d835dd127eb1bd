/*
 * Works out, pays and shows the result of a race, then decides where the player goes next. Start
 * fills the screen in a fixed order: finishing places, cash bonuses, the displayed purse, and last
 * the leaderboard report, each step reading what the earlier ones stored in the mission or in
 * _raceBonus. Stakes races hold back the Continue button until the report is answered, while other
 * races show it at once. Continue leads to DelayedContinue, which branches on race type and
 * outcome to a win screen, the leaderboard, a horse offer, a retry by video ad, or the plain exit.
 */
#include "game/race/screens/RaceFinishFullScript.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/Resource.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PersistentData.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/boxes/MysteryBoxHudComponent.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/cameras/InGameCameraManager.h"
#include "game/race/debug/DebugRaceSimManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/screens/RaceResultsMath.h"
#include "game/race/screens/ResultRow.h"
#include "game/race/screens/UserResultRowHighlight.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

COMPONENT(RaceFinishFullScript) {
  FIELDS(CashWinningsContainer, Winnings, Fame, Finish, Odds, Total, StartLabel,
         TokenWinningsContainer, TokenRaceTitleLabel, TokensEarnedRaceLabel, TokensEarnedBonusLabel,
         TokensEarnedTotalLabel, ResultRow1, ResultRow2, ResultRow3, ResultRow4, ResultRow5,
         ResultRow6, UserHighlight, HeaderObject, Scrim, RightSideContainer,
         SubmittingScoreContainer, ContinueButton, ContinueButtonIcon, SpecialGraphicContainer,
         DoubleWinningsButton);
  OPTIONAL_FIELDS(referenceResultRow, MysteryBoxComponent, RaceTitleLabel, RaceInfoLabel,
                  WinningsCaption, StartCaption);
  // Several of these methods are reached by name, as text given to CallLater or PopupButton, so
  // renaming one means changing those strings as well.
  HANDLERS(OnContinueClicked, DelayedContinue, ReportEarningsToLeaderboard, BeginAdFlow, ExitScreen,
           RestartRace, OnDoubleWinningsSelected);
}

namespace {

using Wendrel::WebServices::LeaderboardInterface;
using Wendrel::WebServices::LiveLeaderboard;

constexpr float ScrimDrop = 768;
constexpr float ScrimStartHeight = 32;
// Both scrim tweens wait 0.25 seconds; the move is done at 0.58 and the growth at 0.75, so the
// scrim is in place before it reaches full height.
constexpr float ScrimDelay = 0.25f, ScrimMoveTime = 0.33f, ScrimGrowTime = 0.5f;
constexpr float PanelShift = 1136;
constexpr float HeaderDelay = 0.1f, HeaderTime = 0.5f;
constexpr float RightSideDelay = 0.5f, RightSideTime = 0.33f;
constexpr std::string_view ContinueIconArrow = "arrow";
constexpr std::string_view ContinueIconWarning = "v2_warning";

// Null unless both the manager and its userData exist, so a caller that gets a pointer can read
// userData without another test.
UserDataManager* Data() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? &*UserDataManager::Instance
             : nullptr;
}

Mission* ActiveMission() {
  UserDataManager* data = Data();
  return data && data->activeMission ? data->activeMission.get() : nullptr;
}

// Returns a reference, so the defaults are static and outlive the call. Callers can read a setting
// whether or not a runtime exists.
const WDRuntimeVars& Variables() {
  static const WDRuntimeVars defaults;
  return WDRuntime::Instance ? WDRuntime::Instance->Variables : defaults;
}

// The fifth attribute is left out, for the odds compare horses by the first four; StakesRecord
// adds it for its own total.
float AttributeSum(const Horse& horse) {
  return horse.attr1() + horse.attr2() + horse.attr3() + horse.attr4();
}

// Seasonal and training races pay in tokens. They skip the cash bonuses in CalculateWinnings and
// use the token panel in DisplayWinnings.
bool IsTokenRace(const Mission& mission) {
  return mission.type == RaceType::RACE_SEASONAL || mission.type == RaceType::RACE_TRAINING;
}

void OpenScreen(std::string_view screen) {
  if (ScreenManager::Instance)
    ScreenManager::Instance->InitializeNewScreen(screen, "TWEEN_NONE", true, {}, true);
}

}  // namespace

// Ordered by place, so the row for place n is at index n - 1.
std::array<Ref<ResultRow>, 6> RaceFinishFullScript::Rows() const {
  return {ResultRow1, ResultRow2, ResultRow3, ResultRow4, ResultRow5, ResultRow6};
}

void RaceFinishFullScript::Start() {
  CheckForInterstitial();
  ShowDoubleWinningsIfAllowed();
  // The table, the special graphic and the Continue button are hidden before PopulateRaceData,
  // whose steps turn on again what this race needs. Hiding them afterwards would undo that work.
  for (const auto& row : Rows()) row->GetObject().SetActive(false);
  if (InGameCameraManager::Instance) InGameCameraManager::Instance->SwitchToUserCamera();
  SpecialGraphicContainer->SetActive(false);
  if (DidWin() && HorseManager::Instance) {
    if (const auto user = HorseManager::Instance->GetUserHorseController())
      user->DoPostRaceCelebration();
  }
  SubmittingScoreContainer->SetActive(false);
  ContinueButton->SetActive(false);
  PopulateRaceData();
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->SetAddButtonVisibility(false);
    HUDScript::Instance->DisableBackButton();
  }
  Stallory::Storage::PersistentData::SetIsGameplayActive(false);
}

void RaceFinishFullScript::ShowDoubleWinningsIfAllowed() {
  // Hidden first, so every early return below leaves the offer off.
  DoubleWinningsButton->SetActive(false);
  const UserDataManager* data = Data();
  const Mission* mission = ActiveMission();
  if (!data || !mission || !FTUEManager::IsFtueDone()) return;
  // Only a won circuit race carries the offer, and only once the tutorial is done.
  if (mission->type != RaceType::RACE_CIRCUIT || !DidWin()) return;
  // A payer here is one who has bought premium currency; each group has its own switch in the
  // runtime settings. CheckForInterstitial goes by totalIAPSpend instead.
  const bool isPayer = data->userData->totalPremiumPurchased() > 0;
  const auto& vars = Variables();
  DoubleWinningsButton->SetActive(isPayer ? vars.allowDoubleWinningsForPayers
                                          : vars.allowDoubleWinningsForNonPayers);
}

void RaceFinishFullScript::CheckForInterstitial() {
  if (!WDRuntime::Instance || !Variables().interstitialsForNonPayers) return;
  // The flag was raised by RaceFinishBriefScript when the prompt for this race came out as an
  // interstitial.
  if (!Helpers::instance || !Helpers::instance->QUEUE_INTERSTITIAL) return;
  const UserDataManager* data = Data();
  if (!data) return;
  const User& user = *data->userData;
  const double days = (Wendrel::Utils::DateTime::Now() - user.installDate()).TotalDays();
  // The player must have had the game for longer than the minimum, as exactly that many days is
  // still too few, and must have spent nothing.
  if (days <= InterstitialMinInstallDays || user.totalIAPSpend() > 0) return;
  if (!AdManager::Instance) return;
  // The service answers only when it had nothing to show, so a shown one leaves the flag set.
  AdManager::Instance->ShowInterstitialAd(
      [](bool) {
        if (Helpers::instance) Helpers::instance->QUEUE_INTERSTITIAL = false;
      },
      std::string(InterstitialLocation));
}

// A missing mission counts as a loss. A true answer therefore also means that ActiveMission is not
// null, which the winning branches below rely on.
bool RaceFinishFullScript::DidWin() const {
  const Mission* mission = ActiveMission();
  return mission && mission->isCompleted;
}

void RaceFinishFullScript::PopulateRaceData() {
  const Mission* mission = ActiveMission();
  if (!mission) return;
  Winnings->SetText("0");
  Total->SetText("0");
  if (RaceTitleLabel) {
    RaceTitleLabel->SetText(IsTokenRace(*mission)
                                ? TimedSeasonManager::GetSeasonNameFromRaceIndex(mission->idx)
                                : Helpers::GetRaceNameFromType(mission->type));
  }
  if (RaceInfoLabel && RegionDataManager::Instance) {
    RaceInfoLabel->SetText(RegionDataManager::Instance->GetFriendlyCountStringForMissionProgress(
        mission->type, RegionDataManager::Instance->CUR_REGION));
  }
  // The order of these four matters. The places set the mission's userFinishPos for the verdict
  // caption, the winnings fill _raceBonus, and both the display and the leaderboard score add that
  // bonus to the purse.
  CalculateFinishPositions();
  CalculateWinnings();
  DisplayWinnings();
  ReportStakesRaceInfoToAnalytics();
}

Ref<ResultRow> RaceFinishFullScript::GetResultRowForUserHorse(const Horse& h) const {
  // A horse without a place from 1 to 6 gets an empty reference, which the caller tests. Place 3
  // gives the row at index 2.
  if (h.finishPos < 1 || h.finishPos > 6) return {};
  return Rows()[h.finishPos - 1];
}

// Does more than fill the table: it also writes the player's horse's finish and best time to its
// statistics, and its place to the mission.
void RaceFinishFullScript::CalculateFinishPositions() {
  // Seven slots let a finishing place serve as the index directly; slot 0 stays empty because of
  // the range test below. Should two horses share a place, the later one in the list takes the
  // slot.
  std::array<std::shared_ptr<Horse>, 7> places;
  Mission* mission = ActiveMission();
  Ref<ResultRow> userRow;
  int userPlace = 0;
  if (HorseManager::Instance) {
    for (const auto& controller : HorseManager::Instance->HorseControllers) {
      if (!controller || !controller->GetHorse()) continue;
      const auto& horse = controller->GetHorse();
      if (horse->finishPos >= 1 && horse->finishPos <= 6) places[horse->finishPos] = horse;
      if (!controller->IS_USER_HORSE) continue;
      userPlace = horse->finishPos;
      userRow = GetResultRowForUserHorse(*horse);
      if (userRow) userRow->SetIsUserRow();
      horse->UpdateFinishStat(horse->finishPos);
      if (RegionDataManager::Instance) {
        if (const RegionData* region = RegionDataManager::Instance->GetRegionDataForTier(
                RegionDataManager::Instance->CUR_REGION))
          horse->UpdateBigRacesWon(*region);
      }
      if (mission) {
        // Kept on the mission because DisplayWinnings reads it from there to choose the verdict
        // caption.
        mission->userFinishPos = horse->finishPos;
        // Full and sprint races keep separate best times, since times over different lengths
        // cannot be compared.
        if (mission->length == RaceType::RaceLength::FULL) {
          horse->UpdateBestFullRaceTimeStat(horse->finishTime);
        } else {
          horse->UpdateBestSprintRaceTimeStat(horse->finishTime);
        }
      }
    }
  }
  const auto rows = Rows();
  for (int place = 1; place <= 6; ++place) {
    const auto& horse = places[place];
    // A place nobody took passes a null horse and an empty time, so all six rows are set whatever
    // the size of the field.
    rows[place - 1]->SetData(horse, place,
                             horse ? UIUtils::GetRaceTimeString(horse->finishTime) : "", "",
                             /*animate=*/true, RowDelays[place - 1]);
  }
  // The crowns fly to the HUD's crown bar unless the screen has one of its own.
  if (!MysteryBoxComponent && HUDScript::Instance)
    MysteryBoxComponent = HUDScript::Instance->MysteryBoxComponent;
  // Skipped when the player's horse has no valid place, for then there is no row to highlight.
  if (userRow) UserHighlight->SetData(userPlace, userRow->GetObject(), MysteryBoxComponent);
  SlideInPanels();
}

void RaceFinishFullScript::SlideInPanels() {
  Object& scrim = Scrim->GetObject();
  // The resting place and height are read from the layout before anything is moved, so the tweens
  // end where the layout put the panel. A second call in mid-slide would take a passing position
  // for the resting one.
  const float restingY = scrim.LocalPosition().y;
  const float restingHeight = Scrim->Height();
  scrim.SetLocalY(restingY - ScrimDrop);
  Scrim->SetHeight(ScrimStartHeight);
  Tweens::MoveLocalY(scrim, restingY, ScrimMoveTime).SetDelay(ScrimDelay);
  // The setter holds its own reference to the scrim and tests it on each step, so it does not
  // depend on this method's locals.
  Tweens::Value(Scrim, ScrimStartHeight, restingHeight, ScrimGrowTime,
                [scrim = Scrim](float height) {
                  if (scrim) scrim->SetHeight(height);
                })
      .SetDelay(ScrimDelay);

  for (const auto& [panel, delay, time] :
       {std::tuple{HeaderObject, HeaderDelay, HeaderTime},
        std::tuple{RightSideContainer, RightSideDelay, RightSideTime}}) {
    const float restingX = panel->LocalPosition().x;
    // Each panel jumps aside by 1136 units at once and then slides back to its own resting x; the
    // header arrives at 0.6 seconds and the right side at 0.83.
    panel->SetLocalX(restingX + PanelShift);
    Tweens::MoveLocalX(panel, restingX, time).SetDelay(delay);
  }
}

void RaceFinishFullScript::CalculateWinnings() {
  // Cleared before the early return, so a token race or missing player data leaves a zero bonus
  // instead of an old one.
  _raceBonus = {};
  Mission* mission = ActiveMission();
  const UserDataManager* data = Data();
  if (!mission || !data || IsTokenRace(*mission)) return;

  const int region = RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION : 0;
  // The fame bonus depends on a random roll, so the result is stored in _raceBonus and read from
  // there; working it out again for the display could show a different sum from the one paid.
  const int fameRoll =
      Random::Range(RaceResultsMath::FameRollMin, RaceResultsMath::FameRollMax + 1);
  const int fame = RaceResultsMath::FameBonus(fameRoll, data->userData->totalMissions(), region);
  const int start = RaceResultsMath::StartBonus(
      Helpers::instance ? Helpers::instance->_raceStartResult : Helpers::RaceStartResult::OKAY);

  // Left empty when the player's horse cannot be found, so that FinishBonus can tell this from a
  // horse that finished with a reserve of zero.
  std::optional<float> stamina;
  int odds = 0;
  if (HorseManager::Instance) {
    const Ref<HorseController> user = HorseManager::Instance->GetUserHorseController();
    if (user && user->IS_USER_HORSE && user->GetHorse()) {
      stamina = user->Reserve();
      // A win is rated by the player's attribute sum against those of the rivals, with the
      // player's own horse kept out of the list. A loss can still earn something here, by way of
      // the premium wager and the finishing place.
      if (DidWin()) {
        std::vector<float> rivals;
        for (const auto& controller : HorseManager::Instance->HorseControllers) {
          if (controller && !controller->IS_USER_HORSE && controller->GetHorse())
            rivals.push_back(AttributeSum(*controller->GetHorse()));
        }
        odds = RaceResultsMath::OddsBonusForWin(AttributeSum(*user->GetHorse()), rivals);
      } else {
        odds = RaceResultsMath::OddsBonusForLostPremiumWager(*mission, user->GetHorse()->finishPos);
      }
    }
  }
  const int finish = RaceResultsMath::FinishBonus(stamina);

  SetBonusText(Finish, finish);
  SetBonusText(Fame, fame);
  SetBonusText(StartLabel, start);
  SetBonusText(Odds, odds);
  if (StartCaption && Helpers::instance)
    StartCaption->SetText(Helpers::GetRaceStartResultString(Helpers::instance->_raceStartResult));

  _raceBonus.Start = start;
  _raceBonus.Fame = fame;
  _raceBonus.Finish = finish;
  _raceBonus.Odds = odds;
  _raceBonus.Wager = DidWin() ? mission->GetWagerWinnings() : 0;
  // The wager's winnings were paid with the race's win; the record keeps them for the purse alone.
  if (ResourceManager::Instance) {
    // The bonuses are paid at this point, before any count-up is shown, so leaving during the
    // animation costs the player nothing.
    ResourceManager::Instance->AddCash(_raceBonus.GetTotal(), ResourceManager::Category::RaceBonus,
                                       mission->Identifier());
  }
}

void RaceFinishFullScript::SetBonusText(const Ref<Label>& lbl, int num) {
  if (lbl) lbl->SetText(NumberFormat::Format(num, "N0"));
}

void RaceFinishFullScript::DisplayWinnings() {
  const Mission* mission = ActiveMission();
  if (!mission) return;
  const bool won = DidWin();
  if (IsTokenRace(*mission)) {
    TokenWinningsContainer->SetActive(true);
    CashWinningsContainer->SetActive(false);
    TokenRaceTitleLabel->SetText(TimedSeasonManager::GetSeasonNameFromRaceIndex(mission->idx));
    TokensEarnedBonusLabel->SetText(NumberFormat::Format(mission->bonusTokensEarned, "N0"));
    // The reward goes to the winner alone, but bonus tokens count either way: with a reward of 10
    // and a bonus of 3, a win shows a total of 13 and a loss 3.
    TokensEarnedRaceLabel->SetText(NumberFormat::Format(won ? mission->reward : 0, "N0"));
    // Added in 64 bits, so the sum cannot overflow before SaturatedInt narrows it for the
    // animation.
    const int64_t total =
        (won ? static_cast<int64_t>(mission->reward) : 0) + mission->bonusTokensEarned;
    StartRoutine(DoCountUpAnimation(Helpers::SaturatedInt(static_cast<double>(total)),
                                    TokensEarnedTotalLabel));
    SpecialGraphicContainer->SetActive(true);
    const std::string_view flower = TimedSeasonManager::GetSpriteNameFromRaceIndex(mission->idx);
    for (const auto& sprite : SpecialGraphicContainer->GetAllInChildren<Sprite>(true))
      sprite->SetSprite(flower);
    // Token races end here and never reach the cash panel below, which stays hidden.
    return;
  }
  TokenWinningsContainer->SetActive(false);
  CashWinningsContainer->SetActive(true);
  // The purse shows what this race paid: the reward, or a cash wager's winnings, once.
  uint32_t won_amount = 0;
  if (won) {
    // A bet above zero replaces the reward with the wager's winnings; the two are not added. No
    // wager, or one with a bet of 0, shows the reward.
    won_amount = mission->wager && mission->wager->BetAmount > 0 ? mission->GetWagerWinnings()
                                                                 : mission->reward;
    Winnings->SetText(NumberFormat::Format(won_amount, "#,###"));
  } else {
    Winnings->SetText("0");
  }
  if (WinningsCaption) {
    const std::string_view key = RaceResultsMath::VerdictKeyForPlace(mission->userFinishPos);
    // Some places may have no verdict; an empty key clears the caption instead of being looked up
    // as text.
    WinningsCaption->SetText(key.empty() ? "" : iLoc::T(key).ToString());
  }
  // A double holds the unsigned 32-bit purse exactly and leaves room for the bonus on top.
  const double total = static_cast<double>(won_amount) + _raceBonus.GetTotal();
  StartRoutine(DoCountUpAnimation(Helpers::SaturatedInt(total), Total));
}

// The label is taken by value, so the coroutine keeps its own reference across the waits; a
// reference parameter could dangle after the first co_await.
Routine RaceFinishFullScript::DoCountUpAnimation(int total, Ref<Label> label) {
  co_await Seconds(CountUpWait);
  if (AudioManager::instance) AudioManager::instance->PlayCountupSound();
  if (ScreenManager::Instance && label)
    ScreenManager::Instance->AnimateText(label, 0, total, CountUpTime, CountUpDelay);
  co_await Seconds(CountUpPunchWait);
  UIUtils::PunchScale(Total->GetObject(), {}, UIUtils::PunchTime, this);
}

void RaceFinishFullScript::ReportStakesRaceInfoToAnalytics() {
  const Mission* mission = ActiveMission();
  // Only stakes races have a score to send. For the others this is the step that brings up the
  // Continue button hidden in Start.
  if (!mission || mission->type != RaceType::RACE_ONLINESTAKES) {
    SubmittingScoreContainer->SetActive(false);
    ContinueButton->SetActive(true);
    return;
  }
  const DebugRaceSimManager::Parameters record = StakesRecord();
  // The wager's winnings count once, as in the purse.
  const int64_t won = DidWin() ? mission->GetWagerWinnings() : 0;
  // Stored in a member because the popup's TRY AGAIN button sends the same score again without
  // working it out.
  _myLeaderboardScore = won + _raceBonus.GetTotal();
  ReportEarningsToLeaderboard();
  // A race scene always has its field; the report needs every horse of it.
  if (DebugRaceSimManager::IsEnabled() && HorseManager::Instance)
    DebugRaceSimManager::ReportRaceResult(DidWin(), record);
}

// The player's horse under "user_horse", the others under "cpu_horse_1" and on in the field's
// order.
DebugRaceSimManager::Parameters RaceFinishFullScript::StakesRecord() const {
  DebugRaceSimManager::Parameters record;
  const Mission* mission = ActiveMission();
  record["amount_bet"] =
      std::to_string(mission && mission->wager ? mission->wager->BetAmount : uint32_t{0});
  if (!HorseManager::Instance) return record;
  // Counts only rivals that have a horse, so their numbers run without gaps: a field of rival,
  // player, rival gives cpu_horse_1, user_horse and cpu_horse_2.
  int cpu = 0;
  for (const auto& controller : HorseManager::Instance->HorseControllers) {
    if (!controller || !controller->GetHorse()) continue;
    const Horse& horse = *controller->GetHorse();
    const std::string prefix =
        controller->IS_USER_HORSE ? std::string("user_horse") : fmt::format("cpu_horse_{}", ++cpu);
    // All five attributes count here: 10, 20, 30, 40 and 5 are recorded as 105, where AttributeSum
    // alone gives 100.
    record[prefix + "_attribs"] = fmt::format("{}", AttributeSum(horse) + horse.attr5());
    record[prefix + "_speed"] = fmt::format("{}", horse.attr1());
    record[prefix + "_accel"] = fmt::format("{}", horse.attr2());
    record[prefix + "_finishpos"] = std::to_string(horse.finishPos);
    record[prefix + "_finishtime"] = fmt::format("{}", horse.finishTime);
  }
  return record;
}

// Runs for the first attempt and again for each TRY AGAIN, so it resets the pending state and both
// controls every time.
void RaceFinishFullScript::ReportEarningsToLeaderboard() {
  _isSubmissionPending = true;
  SubmittingScoreContainer->SetActive(true);
  ContinueButton->SetActive(false);
  // The answer comes through callbacks and may arrive after the screen has gone, so each one holds
  // this reference and tests it before touching the screen.
  const Ref<RaceFinishFullScript> self = this;
  LeaderboardInterface::ReportScore(
      _myLeaderboardScore,
      [self](const std::vector<LiveLeaderboard>& live, const std::vector<LiveLeaderboard>& prev) {
        if (self) {
          self->OnReportSuccess(live, prev);
        } else {
          // With the screen gone the stored odds still have to be removed, as OnReportSuccess
          // would have done, because the score has been accepted.
          platform::Current().Settings().Delete(PlayerPrefKeys::LastStakesRaceUserOdds);
        }
      },
      [self](int64_t score) {
        if (self) self->OnReportFail(score);
      });
}

void RaceFinishFullScript::OnReportSuccess(const std::vector<LiveLeaderboard>& /*live*/,
                                           const std::vector<LiveLeaderboard>& /*previous*/) {
  // Clearing this is what lets the next press of Continue leave the race and not open the retry
  // popup.
  _isSubmissionPending = false;
  SubmittingScoreContainer->SetActive(false);
  ContinueButton->SetActive(true);
  UIUtils::PunchScale(ContinueButton, {}, UIUtils::PunchTime, this);
  ContinueButtonIcon->SetSprite(ContinueIconArrow);
  platform::Current().Settings().Delete(PlayerPrefKeys::LastStakesRaceUserOdds);
}

// The pending flag stays true on purpose of the flow: Continue comes back with a warning icon, and
// pressing it now offers another attempt. The stored odds are kept too, as the score has not gone
// through.
void RaceFinishFullScript::OnReportFail(int64_t /*score*/) {
  ContinueButtonIcon->SetSprite(ContinueIconWarning);
  SubmittingScoreContainer->SetActive(false);
  ContinueButton->SetActive(true);
}

void RaceFinishFullScript::OnContinueClicked() {
  AudioManager::ButtonSound();
  UIUtils::PunchScale(ContinueButton, {}, UIUtils::PunchTime, this);
  if (!_isSubmissionPending) {
    // The first press schedules the exit and later ones are ignored, so quick taps cannot run
    // DelayedContinue twice and open two screens or popups.
    if (std::exchange(_hasContinued, true)) return;
    CallLater(ContinueDelay, "DelayedContinue");
    return;
  }
  if (!ScreenManager::Instance) return;
  // Reached only after a failed report, since the button is hidden while one is under way. EXIT
  // RACE goes straight to DelayedContinue and gives up the score.
  ScreenManager::Instance->CreatePopup(
      iLoc::T("RACE RESULTS"), iLoc::T("lblScoreSubmitFail"), true,
      PopupButton("TRY AGAIN", GetObject(), "ReportEarningsToLeaderboard"),
      PopupButton("EXIT RACE", GetObject(), "DelayedContinue"));
}

// The branches are tried in order and each returns, so exactly one way out is taken. Major,
// seasonal and championship wins come first, then stakes races whatever their result, then the
// horse offer, and last the plain exit or the retry popup.
void RaceFinishFullScript::DelayedContinue() {
  Stallory::Storage::PersistentData::SetDirty(true);
  if (ScreenManager::Instance) ScreenManager::Instance->SetEngineXScale(1);
  Mission* mission = ActiveMission();
  const bool won = DidWin();
  InGameFlowManager* flow = InGameFlowManager::Instance ? &*InGameFlowManager::Instance : nullptr;
  InGameCameraManager* camera =
      InGameCameraManager::Instance ? &*InGameCameraManager::Instance : nullptr;
  const std::string_view type = mission ? std::string_view(mission->type) : std::string_view{};

  if (won && type == RaceType::RACE_MAJOR) {
    // The last major of a region moves to the winners' circle; an earlier one stays in the race
    // scene with the camera back on the player's horse. Both open the same win screen.
    if (RegionDataManager::Instance && RegionDataManager::Instance->IsRegionDefeated(-1)) {
      if (flow) flow->LoadWinnersCircle();
    } else if (camera) {
      camera->SwitchToUserCamera();
    }
    OpenScreen(Screens::SCREEN_MAJORWIN);
    return;
  }
  // An ordinary seasonal win fails this test and falls through to the general exits below.
  if (won && type == RaceType::RACE_SEASONAL && TimedSeasonManager::IsRaceAMajor(*mission)) {
    OpenScreen(Screens::SCREEN_MAJORWIN);
    if (flow) flow->LoadWinnersCircle();
    return;
  }
  if (won && type == RaceType::RACE_CHAMPIONSHIP) {
    if (camera) camera->SwitchToUserCamera();
    OpenScreen(Screens::SCREEN_MAJORWIN);
    return;
  }
  if (type == RaceType::RACE_ONLINESTAKES) {
    const int buybacks =
        platform::Current().Settings().GetInt(PlayerPrefKeys::NumWagerBuybacksToday, 0);
    // A refund is offered only after a loss with a real bet and with buybacks left. With a limit
    // of 3, a count of 2 still brings the offer, while a count of 3 goes straight to the
    // leaderboard.
    if (won || buybacks >= Variables().wagerBuyBackTimesPerDay || !mission->wager ||
        mission->wager->BetAmount == 0 || !ScreenManager::Instance) {
      ExitToLeaderboard();
      return;
    }
    // Taking the offer leads to OnWagerVideoSuccess, which pays and then leaves; declining leaves
    // at once. Both paths end at the leaderboard.
    ScreenManager::Instance->CreateOnlineStakesInsurancePopup(
        GetBuyBackAmount(), {this, [this] { OnWagerVideoSuccess(); }},
        {this, [this] { ExitToLeaderboard(); }});
    return;
  }
  // Without the offer's screen the results go on as if no premium horse had run; else the player
  // would be left on a used-up Continue with no way out.
  if (PremiumHorseManager::Instance && PremiumHorseManager::Instance->LastHorseControllerSeen &&
      ScreenManager::HasScreen(Screens::SCREEN_ONE_TIME_HORSE_OFFER)) {
    OpenScreen(Screens::SCREEN_ONE_TIME_HORSE_OFFER);
    return;
  }
  if (won || !ScreenManager::Instance) {
    ExitScreen();
    return;
  }
  ScreenManager::Instance->CreatePopup(iLoc::T("TRY AGAIN?"), iLoc::T("popupWatchAdAfterLoss"),
                                       false, PopupButton("YES!", GetObject(), "BeginAdFlow"),
                                       PopupButton("NO THANKS", GetObject(), "ExitScreen"));
}

// Called once for the offer and again for the payment, from the same bet and settings, so the sum
// promised is the sum paid while those stay unchanged. No wager counts as a bet of 0.
int RaceFinishFullScript::GetBuyBackAmount() const {
  const Mission* mission = ActiveMission();
  const uint32_t bet = mission && mission->wager ? mission->wager->BetAmount : 0;
  return RaceResultsMath::BuyBackAmount(Variables().wagerBuyBackPercentage, bet,
                                        Variables().wagerBuyBackCap);
}

void RaceFinishFullScript::OnWagerVideoSuccess() {
  auto& settings = platform::Current().Settings();
  // Adds this buyback to the stored count that DelayedContinue compares with the daily limit; a
  // missing entry counts as 0, so the first one stores 1.
  settings.SetInt(PlayerPrefKeys::NumWagerBuybacksToday,
                  settings.GetInt(PlayerPrefKeys::NumWagerBuybacksToday, 0) + 1);
  if (ResourceManager::Instance)
    ResourceManager::Instance->AddCash(GetBuyBackAmount(), ResourceManager::Category::ADS,
                                       "getwagerback");
  ExitToLeaderboard();
}

// After a stakes race the player sees where its winnings have put them on the season's boards.
void RaceFinishFullScript::ExitToLeaderboard() {
  if (InGameFlowManager::Instance)
    InGameFlowManager::Instance->Finish(std::string(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD));
}

void RaceFinishFullScript::ExitScreen() {
  // The crowns may still be flying towards the HUD, so they are hidden before the flow leaves the
  // race.
  UserHighlight->HideCrowns();
  if (ScreenManager::Instance) ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  if (InGameFlowManager::Instance) InGameFlowManager::Instance->Finish("");
}

void RaceFinishFullScript::BeginAdFlow() {
  if (!AdManager::Instance) return;
  ResourceList rewards{{{ResourceType::Item, "energy", 1}}};
  const Ref<RaceFinishFullScript> self = this;
  // A failed video and the separate callback at the end both arrive at OnVideoComplete(false), so
  // either one brings the popup with another try or the exit.
  AdManager::Instance->ShowVideoAd(
      [self](bool success) {
        if (self) self->OnVideoComplete(success);
      },
      rewards, std::string(RetryAdLocation), {this, [this] { OnVideoComplete(false); }});
}

// Success does not restart the race directly: the player confirms with READY, which calls
// RestartRace. Failure offers BeginAdFlow again, so the two methods can loop until a video
// completes or the player declines.
void RaceFinishFullScript::OnVideoComplete(bool success) {
  if (!ScreenManager::Instance) return;
  if (success) {
    ScreenManager::Instance->CreateFTUEPopup(
        LocalizationKey("TIME TO RACE"), LocalizationKey("popupWatchAdComplete"),
        PopupButton("READY", GetObject(), "RestartRace"), false);
    return;
  }
  ScreenManager::Instance->CreatePopup(iLoc::T("VIDEO INCOMPLETE"),
                                       iLoc::T("popupWatchAdIncomplete"), false,
                                       PopupButton("TRY AGAIN?", GetObject(), "BeginAdFlow"),
                                       PopupButton("NO THANKS", GetObject(), "ExitScreen"));
}

// The same mission runs again; its energy was paid when it first started.
void RaceFinishFullScript::RestartRace() {
  // The target scene is set before the loading screen opens, so it is already in place when
  // loading begins.
  if (Helpers::instance) Helpers::instance->SCENE_TO_LOAD = "Gameplay";
  if (ScreenManager::Instance)
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LOADING, "TWEEN_NONE", true, {},
                                                 true);
}

// The button goes on to its ad, as the store's ad service allows.
void RaceFinishFullScript::OnDoubleWinningsSelected() {
  if (!AdManager::Instance) return;
  AdManager::Instance->RequestAdPermissionsIfNeeded();
  const Mission* mission = ActiveMission();
  if (!mission) return;
  // Hidden before the ad starts, and not shown again by the completion handler, so one results
  // screen gives one chance even if the ad fails.
  DoubleWinningsButton->SetActive(false);
  ResourceList rewards{{{ResourceType::Soft, std::string(ResourceManager::Currency::Cash),
                         static_cast<int64_t>(mission->reward)}}};
  const Ref<RaceFinishFullScript> self = this;
  AdManager::Instance->ShowVideoAd(
      [self](bool success) {
        if (self) self->OnDoubleWinningsAdComplete(success);
      },
      rewards, std::string(DoubleWinningsAdLocation));
}

void RaceFinishFullScript::OnDoubleWinningsAdComplete(bool success) {
  const Mission* mission = ActiveMission();
  // An unfinished ad pays nothing and says nothing; the results simply stay as they were.
  if (!success || !mission) return;
  // One narrowed amount serves both the popup and the payment, so the player is shown the same sum
  // that is added. It is the mission's reward alone, without the race bonuses.
  const int amount = Helpers::SaturatedInt(mission->reward);
  if (ScreenManager::Instance)
    ScreenManager::Instance->CreateRewardPopup(amount, 0, LocalizationKey("double_winnings"));
  if (ResourceManager::Instance)
    ResourceManager::Instance->AddCash(amount, ResourceManager::Category::ADS, "double_winnings");
}
