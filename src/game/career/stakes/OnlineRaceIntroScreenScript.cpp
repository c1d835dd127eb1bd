/*
 * Runs the intro from network check to race start. Start begins the sequence at once when online
 * and otherwise waits for the player's click. BeginSequence lists the field, shows the player's
 * horse and starts two routines side by side: one lets the other horses join, the other drives the
 * captions, the wager buttons and the start. Each join passes through AddHorseToDisplay, which
 * works out the odds of the shown horses anew, reorders the rows and refreshes the wagers. The
 * chosen button is remembered through the buttons' shared event and used for the balance preview.
 */
#include "game/career/stakes/OnlineRaceIntroScreenScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/stakes/BettingButtonComponent.h"
#include "game/career/stakes/BettingButtonLockComponent.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/WDNetworkTester.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/cameras/IntroCameraManager.h"
#include "game/race/flow/InGameFlowManager.h"
#include "game/race/horses/HorseController.h"
#include "game/race/horses/HorseManager.h"
#include "game/race/screens/ResultRow.h"
#include "game/race/screens/UserResultRowHighlight.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

COMPONENT(OnlineRaceIntroScreenScript) {
  FIELDS(CountdownLabel, BigCountdownLabel, CountdownSpinner, OfflineObjects, OnlineObjects,
         PlayerRows, UserHighlight, WaitingContainer, BettingButtons, FreeBetButton,
         MediumBetButton, BigBetButton, AllInBetButton, UserBalance, UserPremiumBalance);
  OPTIONAL_FIELDS(TierLabel);
  HANDLERS(OnRaceVsCpuClicked, BeginSequence);
}

namespace {

constexpr float LeastShare = 0, MostShare = 1;
constexpr float LongestOdds = 4, ShortestOdds = 1;
// Fractions strictly between these two are quoted in halves; the others round to a whole number.
constexpr float HalfOddsFrom = 0.3f, HalfOddsTo = 0.7f;
constexpr int MostFavouriteDraw = 4;
constexpr int PercentOfShare = 100;
constexpr float KeyStep = 0.1f;
constexpr int LeastSearchSeconds = 1, MostSearchSeconds = 3;
constexpr int SearchTicks = 5;
constexpr float SearchTick = 1;
// Where the search for the lowest rating starts, so ratings are expected to lie below it.
constexpr float LeastRating = 100000;
constexpr std::array<std::string_view, 5> RaceBeginsCounts{"5", "4", "3", "2", "1"};
// One key for each BigCountdownStep. The two blanks at the front hold the digits back 3 seconds,
// so 3, 2 and 1 appear together with the same numbers in the caption.
constexpr std::array<std::string_view, 6> BigCountdownKeys{"", "", "3", "2", "1", ""};

// Halves go to the even neighbour.
double Nearest(double x) { return std::nearbyint(x); }

uint32_t ToCash(double amount) {
  constexpr double most = std::numeric_limits<uint32_t>::max();
  // Clamped before the cast, because converting a double outside the range of uint32_t is
  // undefined. Negative amounts become 0.
  return static_cast<uint32_t>(std::clamp(Nearest(amount), 0.0, most));
}

std::string WholeNumber(double x) { return NumberFormat::Format(Nearest(x), "N0"); }

std::optional<float> ParseFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number, so trailing characters make it fail as well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

const WDRuntimeVars& Variables() {
  // Static, so that the returned reference outlives the call.
  static const WDRuntimeVars defaults;
  return WDRuntime::Instance ? WDRuntime::Instance->Variables : defaults;
}

Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

const User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

platform::Settings& Settings() { return platform::Current().Settings(); }

}  // namespace

// The odds

float OnlineRaceIntroScreenScript::RatingOf(const Horse& horse) {
  return 2 * horse.attr1() + horse.attr2();
}

std::string OnlineRaceIntroScreenScript::GetOddsStringFromHorse(const Horse& horse, float minTotal,
                                                                float maxTotal) {
  // A field of one has only a favourite.
  if (!(minTotal < maxTotal)) return OddsForShare(MostShare, 1);
  const float share = WDUtils::MapRange(RatingOf(horse), minTotal, maxTotal, LeastShare, MostShare,
                                        /*clamp=*/true);
  // Only favourites draw a number, and they draw again each time the odds are worked out, so a
  // favourite's price can change as others join.
  return OddsForShare(share, share >= FavouriteShare ? Random::Range(1, MostFavouriteDraw + 1) : 1);
}

std::string OnlineRaceIntroScreenScript::OddsForShare(float share, int favouriteDraw) {
  if (share < FavouriteShare) {
    // Runs from 4 at share 0 down to 1 at share 1. A share of 0.5 gives 2.5 and is quoted 5:2; 0.2
    // gives 3.4 and is quoted 7:2; 0.4 gives 2.8, outside the half band, and is quoted 3:1.
    const float v = WDUtils::MapRange(share, LeastShare, MostShare, LongestOdds, ShortestOdds,
                                      /*clamp=*/true);
    const double whole = std::floor(static_cast<double>(v));
    const double part = static_cast<double>(v) - whole;
    // Halfway between two whole numbers the odds are quoted in halves: 5:2 rather than 3:1.
    if (part > HalfOddsFrom && part < HalfOddsTo) return WholeNumber(2 * whole + 1) + ":2";
    return WholeNumber(v) + ":1";
  }
  // The favourites' band from 85 to 100 percent is spread over stakes from 1 to the draw. With a
  // draw of 4, a share of 0.9 gives 1:2 and a share of 1 gives 1:4; with a draw of 1 it is 1:1
  // throughout.
  const double percent = Nearest(static_cast<double>(PercentOfShare * share));
  const float stake =
      WDUtils::MapRange(static_cast<float>(percent), FavouriteShare * PercentOfShare,
                        PercentOfShare, 1, static_cast<float>(favouriteDraw),
                        /*clamp=*/true);
  return "1:" + WholeNumber(stake);
}

float OnlineRaceIntroScreenScript::OddsRatio(std::string_view odds) {
  const size_t colon = odds.find(':');
  if (colon == std::string_view::npos) return 1;
  const auto win = ParseFloat(odds.substr(0, colon));
  const auto stake = ParseFloat(odds.substr(colon + 1));
  // A stake of zero is caught here, before the division. Otherwise 5:2 gives 2.5 and 1:4 gives
  // 0.25.
  if (!win || !stake || *stake == 0) return 1;
  return *win / *stake;
}

OnlineRaceIntroScreenScript::Wagers OnlineRaceIntroScreenScript::WagersForOdds(
    std::string_view userOdds, uint32_t reward, int region, uint32_t cash,
    const WDRuntimeVars& vars) {
  const double ratio = OddsRatio(userOdds);
  const auto wagerOf = [ratio](uint32_t bet, int premium) {
    // The second value is the profit alone, without the bet: 1,500 at 5:2 wins 3,750.
    return Wager(bet, ToCash(ratio * bet), premium);
  };
  // Medium and big bets scale with the race's reward, not with the player's cash: a reward of
  // 1,000 makes them 1,500 and 2,000.
  const uint32_t medium = ToCash(1.5 * reward);
  const uint32_t big = ToCash(2.0 * reward);
  const double cap = vars.allInBetCap;
  // Each region adds a tenth of the cap, up to the whole of it. With a cap of 50,000, region 3
  // allows 15,000 and region 12 stops at 50,000.
  const uint32_t most = static_cast<uint32_t>(
      std::clamp(static_cast<double>(region) * std::floor(cap / 10), 0.0, cap));
  Wagers result;
  // The free wager wins the plain reward whatever the odds. The order here is the one
  // SetOddsOnBettingButtons reads by index.
  result.wagers = {Wager(0, reward, 0), wagerOf(medium, 0), wagerOf(big, 0),
                   wagerOf(std::min(cash, most), vars.allInBetPremiumCost)};
  // Capped only when cash exceeds the limit: with a limit of 15,000, a player holding exactly
  // 15,000 bets it all uncapped.
  result.isAllInCapped = most < cash;
  return result;
}

// The screen

void OnlineRaceIntroScreenScript::Awake() {
  // Both sets of objects stay hidden until Start knows whether there is a network.
  CountdownSpinner->SetActive(false);
  for (const auto& object : OfflineObjects) object->SetActive(false);
  for (const auto& object : OnlineObjects) object->SetActive(false);
  if (const User* user = Player()) {
    UserBalance->SetText(NumberFormat::Format(user->cash(), "#,0"));
    UserPremiumBalance->SetText(NumberFormat::Format(user->premium(), "#,0"));
  }
  BettingButtonComponent::OnSelected.Subscribe(this, &OnlineRaceIntroScreenScript::OnBetSelected);
  // Parked off screen until DoCountdown slides the buttons in.
  BettingButtons->SetLocalX(OffscreenButtonsX);
  CheckAllInBetAllowed();
  if (TierLabel) {
    const int tier = RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION : 1;
    TierLabel->SetText(iLoc::T("tierNumber", {"tier", std::to_string(tier)}).ToUpper());
  }
}

void OnlineRaceIntroScreenScript::OnDestroy() {
  BettingButtonComponent::OnSelected.Unsubscribe(this);
}

void OnlineRaceIntroScreenScript::Start() {
  RowPositions.clear();
  // The rows' places are recorded before BeginSequence, which already starts moving rows towards
  // them.
  for (const auto& row : PlayerRows) RowPositions.push_back(row->GetObject().LocalPosition());
  _visibleHorses.clear();
  _invisibleHorses.clear();
  _isOnline = WDNetworkTester::IsOnline();
  if (_isOnline) {
    for (const auto& object : OnlineObjects) object->SetActive(true);
    // Set before the sequence begins, so that OnRaceVsCpuClicked cannot begin a second one.
    _isSequenceActive = true;
    BeginSequence();
  } else {
    for (const auto& object : OfflineObjects) object->SetActive(true);
  }
  BigCountdownLabel->SetText("");
}

void OnlineRaceIntroScreenScript::CheckAllInBetAllowed() {
  // When the button's parent is the container of all the buttons, only the button itself may be
  // hidden, or the other wagers would vanish with it.
  Object& allIn = AllInBetButton->GetObject();
  // The button sits in a slot of its own; the slot goes with it.
  Object& slot = allIn.Parent() && allIn.Parent() != BettingButtons ? *allIn.Parent() : allIn;
  if (!Variables().allInBetsAllowedVersionTwo) {
    slot.SetActive(false);
    return;
  }
  slot.SetActive(true);
  // Runs only when the wager is allowed; it decides whether the lock covers the button.
  if (AllInBetButton->CooldownComponent) AllInBetButton->CooldownComponent->Init();
}

void OnlineRaceIntroScreenScript::OnRaceVsCpuClicked(Ref<Object> btn) {
  if (_isSequenceActive) return;
  // Set at the click rather than in BeginSequence, so a second click during the delay does
  // nothing.
  _isSequenceActive = true;
  AudioManager::ButtonSound();
  // The call goes by name, so renaming BeginSequence means changing this string and the HANDLERS
  // list too.
  CallLater(VsCpuDelay, "BeginSequence");
  if (btn) UIUtils::PunchScale(btn, {}, UIUtils::PunchTime, this);
}

void OnlineRaceIntroScreenScript::BeginSequence() {
  // Has to be read before any horse is displayed: AddHorseToDisplay writes this same key for the
  // player's row, and after that the test would be true for everyone.
  _isUserAQuitter = Settings().Has(PlayerPrefKeys::LastStakesRaceUserOdds);
  for (const auto& object : OfflineObjects) object->SetActive(false);
  if (!HorseManager::Instance) return;
  size_t cpu = 0;
  for (const auto& controller : HorseManager::Instance->HorseControllers) {
    if (!controller || !controller->GetHorse()) continue;
    // Lanes count from 1 and rows from 0; a horse whose lane has no row is left out.
    const int lane = controller->laneNumber - 1;
    if (lane < 0 || lane >= static_cast<int>(PlayerRows.size())) continue;
    const std::shared_ptr<Horse>& horse = controller->GetHorse();
    const Ref<ResultRow>& row = PlayerRows[lane];
    // Each horse starts out hidden; the player's is moved to the shown list a few lines below, the
    // others when they join.
    _invisibleHorses.emplace_back(horse, row);
    if (controller->IS_USER_HORSE) {
      controller->WalkToGate();
      if (IntroCameraManager::Instance)
        IntroCameraManager::Instance->LookAtHorseController(*controller);
      UserHighlight->SetParent(row->GetObject(), /*keepWorldTransform=*/false);
      UserHighlight->SetActive(true);
      UserHighlight->SetLocalPosition(Vec3(0));
      UserHighlight->SetLocalRotation(NoRotation);
      UserHighlight->SetLocalScale(1);
      if (const auto highlight = UserHighlight->Get<UserResultRowHighlight>())
        highlight->SetDepth(row->BaseDepth);
      // Must precede AddHorseToDisplay, which uses this flag to tell whose odds to store and to
      // base the wagers on.
      row->IsUserHorseInRow = true;
      row->SetIsUserRow();
      AddHorseToDisplay(horse, row);
    } else if (cpu < _origHorseNames.size()) {
      // The real names are kept before the placeholders replace them. Names and controllers are
      // stored in step, so index i means the same horse in both until it joins.
      _origHorseNames[cpu] = horse->name();
      _origUserNames[cpu] = horse->jockeyname();
      ++cpu;
      if (_isOnline) {
        horse->SetName(iLoc::T("SEARCHING...").ToString());
        horse->SetJockeyname(iLoc::T("Finding opponent").ToString());
      }
      _cpuHorseControllers.push_back(controller);
    }
    row->SetData(horse, -1, horse->jockeyname(), "", /*animate=*/false, 0);
  }
  // The two routines are not tied to each other; only their durations keep the joins and the
  // captions together.
  StartRoutine(DoCountdown());
  StartRoutine(DoFakeJoins());
}

void OnlineRaceIntroScreenScript::Join(const Ref<HorseController>& controller) {
  controller->WalkToGate();
  std::erase(_cpuHorseControllers, controller);
  // The row is looked up before the horse changes lists, since AddHorseToDisplay removes the old
  // entry.
  AddHorseToDisplay(controller->GetHorse(), RowOf(controller->GetHorse()));
}

Routine OnlineRaceIntroScreenScript::DoFakeJoins() {
  if (!_isOnline) {
    // From the last to the first; each leaves the list as it joins.
    const std::vector<Ref<HorseController>> waiting(_cpuHorseControllers.rbegin(),
                                                    _cpuHorseControllers.rend());
    // Goes over the copy, because Join erases from the member list and would upset a loop over it.
    for (const Ref<HorseController>& controller : waiting) {
      if (!controller || !controller->GetHorse()) continue;
      controller->GetHorse()->SetName(iLoc::T("CPU Horse").ToString());
      controller->GetHorse()->SetJockeyname(iLoc::T("AI Jockey").ToString());
      Join(controller);
    }
    co_return;
  }
  float timeLeft = JoinWindow;
  for (int i = static_cast<int>(_cpuHorseControllers.size()) - 1; i >= 0; --i) {
    // Holds back half a second for each of the i horses still to come and spends at most half of
    // the rest. With five waiting, the first wait is at most (9 - 2) * 0.5 = 3.5 seconds; after
    // that the next is at most (5.5 - 1.5) * 0.5 = 2.
    const float longest = std::max(ShortestJoinWait, (timeLeft - ShortestJoinWait * i) * 0.5f);
    const float wait = Random::Range(ShortestJoinWait, longest);
    co_await Seconds(wait);
    timeLeft -= wait;
    // Checked again because the list may have changed during the wait.
    if (i >= static_cast<int>(_cpuHorseControllers.size())) continue;
    const Ref<HorseController> controller = _cpuHorseControllers[i];
    if (!controller || !controller->GetHorse()) continue;
    // Horses join from the end of the list, so erasing them leaves the lower indexes matched to
    // their saved names.
    controller->GetHorse()->SetName(_origHorseNames[i]);
    controller->GetHorse()->SetJockeyname(_origUserNames[i]);
    Join(controller);
  }
  if (timeLeft > 0) co_await Seconds(timeLeft);
}

Ref<ResultRow> OnlineRaceIntroScreenScript::RowOf(const std::shared_ptr<Horse>& horse) const {
  for (const Shown* list : {&_invisibleHorses, &_visibleHorses}) {
    for (const auto& [shown, row] : *list) {
      if (shown == horse) return row;
    }
  }
  // An empty row makes AddHorseToDisplay return without showing the horse.
  return {};
}

void OnlineRaceIntroScreenScript::AddHorseToDisplay(const std::shared_ptr<Horse>& horse,
                                                    const Ref<ResultRow>& row) {
  if (!horse || !row) return;
  // Taken out of both lists first, so a horse added again is still listed once.
  std::erase_if(_invisibleHorses, [&](const auto& entry) { return entry.first == horse; });
  std::erase_if(_visibleHorses, [&](const auto& entry) { return entry.first == horse; });
  _visibleHorses.emplace_back(horse, row);

  // The range is measured anew because a newcomer can shift everyone's share. Among 100, 140 and
  // 180 the middle horse has share 0.5 and odds of 5:2; when a 220 joins, its share falls to a
  // third and its odds become 3:1.
  _maxHorseAttribTotal = 0;
  _minHorseAttribTotal = LeastRating;
  for (const auto& [shown, shownRow] : _visibleHorses) {
    _maxHorseAttribTotal = std::max(_maxHorseAttribTotal, RatingOf(*shown));
    _minHorseAttribTotal = std::min(_minHorseAttribTotal, RatingOf(*shown));
  }
  // The best shown horse heads the list; those still to come wait at its foot.
  std::multimap<float, Ref<ResultRow>> byKey;
  // The small steps part horses of equal rating; the one shown later gets the higher key and the
  // better place.
  float order = KeyStep;
  for (const auto& [shown, shownRow] : _visibleHorses) {
    byKey.emplace(RatingOf(*shown) + order, shownRow);
    order += KeyStep;
  }
  for (const auto& [hidden, hiddenRow] : _invisibleHorses) {
    // Hidden horses get the bare step without a rating. With two shown, rated 150 and 120, the
    // keys are 150.1 and 120.2, and the hidden ones follow with 0.3, 0.4 and so on.
    byKey.emplace(order, hiddenRow);
    order += KeyStep;
  }

  for (const auto& [shown, shownRow] : _visibleHorses) {
    std::string odds = GetOddsStringFromHorse(*shown, _minHorseAttribTotal, _maxHorseAttribTotal);
    if (shownRow->IsUserHorseInRow) {
      // A player who left the last stakes race keeps the odds of that race.
      if (_isUserAQuitter)
        odds = Settings().GetString(PlayerPrefKeys::LastStakesRaceUserOdds, odds);
      // Stored at each refresh, so the player's latest odds are on record if the race is left.
      Settings().SetString(PlayerPrefKeys::LastStakesRaceUserOdds, odds);
      _userOdds = odds;
    }
    shownRow->SetData(shown, -1, shown->jockeyname(), odds, /*animate=*/false, 0);
  }

  const int count = static_cast<int>(byKey.size());
  int i = 0;
  for (const auto& [key, keyedRow] : byKey) {
    // The map rises while the rows run from the top down, so the order is turned round: of six
    // rows, the lowest key goes to slot 5 and the highest to slot 0.
    const int slot = count - 1 - i++;
    if (slot < 0 || slot >= static_cast<int>(RowPositions.size())) continue;
    Tweens::MoveLocal(keyedRow->GetObject(), RowPositions[slot], RowMoveTime);
    keyedRow->SetDepths();
  }
  // The player's odds may have moved with the field, and the amounts on the buttons must follow.
  SetOddsOnBettingButtons(_userOdds);
}

void OnlineRaceIntroScreenScript::SetOddsOnBettingButtons(const std::string& userOddsString) {
  const Mission* mission = ActiveMission();
  const User* user = Player();
  // Without a mission or a user there is nothing to reckon from, and the buttons keep what they
  // show.
  if (!mission || !user) return;
  const Wagers offer =
      WagersForOdds(userOddsString, mission->reward, mission->region, user->cash(), Variables());
  FreeBetButton->SetData(offer.wagers[0], false);
  MediumBetButton->SetData(offer.wagers[1], false);
  BigBetButton->SetData(offer.wagers[2], false);
  AllInBetButton->SetData(offer.wagers[3], offer.isAllInCapped);
}

// Goes through the ordinary click, so the free wager also reaches the mission and the other
// buttons. It costs nothing, so any loaded player can afford it.
void OnlineRaceIntroScreenScript::SelectFirstButton() { FreeBetButton->OnComponentClicked(); }

void OnlineRaceIntroScreenScript::OnBetSelected(Ref<BettingButtonComponent> button) {
  _selectedBetButton = button;
}

Routine OnlineRaceIntroScreenScript::DoCountdown() {
  if (_isOnline) {
    CountdownLabel->SetText(iLoc::T("lblSearchingForOpponents"));
    // Together with the five ticks below, the search lasts 6 to 8 seconds.
    co_await Seconds(static_cast<float>(Random::Range(LeastSearchSeconds, MostSearchSeconds + 1)));
    for (int tick = 0; tick < SearchTicks; ++tick) {
      CountdownLabel->SetText(iLoc::T("lblSearchingForOpponents"));
      co_await Seconds(SearchTick);
    }
  }
  UIUtils::PunchScale(CountdownLabel->GetObject(), {}, UIUtils::PunchTime, this);
  CountdownLabel->SetText(iLoc::T("CHOOSE YOUR STAKES").ToString() + "!");
  WaitingContainer->SetActive(false);
  // The free wager is chosen once the slide has ended, well inside the wait that follows.
  Tweens::MoveLocalX(BettingButtons, 0, ButtonsInTime).OnComplete(this, [this] {
    SelectFirstButton();
  });
  co_await Seconds(ChooseWait);

  // Started without being awaited, so the big digits run beside the caption. The caption counts
  // for 5 * 1.5 = 7.5 seconds, and the last, blank digit falls together with GET READY.
  StartRoutine(DoBigCountdown());
  for (const std::string_view n : RaceBeginsCounts) {
    CountdownLabel->SetText(iLoc::T("lblRaceBegins", {"seconds", n}));
    co_await Seconds(RaceBeginsStep);
  }
  CountdownLabel->SetText(iLoc::T("GET READY"));
  Tweens::MoveLocalX(BettingButtons, OffscreenButtonsX, ButtonsOutTime);
  UpdateBalanceLabels();
  co_await Seconds(GetReadyWait);
  StartRace();
}

Routine OnlineRaceIntroScreenScript::DoBigCountdown() {
  CountdownSpinner->SetActive(true);
  for (const std::string_view key : BigCountdownKeys) {
    BigCountdownLabel->SetText(key.empty() ? std::string() : iLoc::T(key).ToString());
    UIUtils::PunchScale(BigCountdownLabel->GetObject(), {}, UIUtils::PunchTime, this);
    if (AudioManager::instance) AudioManager::instance->PlayTickSound();
    co_await Seconds(BigCountdownStep);
  }
}

// Only a preview: the race takes the wager when its start begins.
void OnlineRaceIntroScreenScript::UpdateBalanceLabels() {
  // Resets any scale left by an unfinished punch before the next one starts.
  UserBalance->GetObject().SetLocalScale(1);
  UserPremiumBalance->GetObject().SetLocalScale(1);
  UIUtils::PunchScale(UserBalance->GetObject(), {}, UIUtils::PunchTime, this);
  const User* user = Player();
  if (!user || !_selectedBetButton) return;
  const Wager& wager = _selectedBetButton->GetWager();
  // A free wager changes no balance and ends here. The second test also keeps the unsigned
  // subtraction below from wrapping.
  if (wager.BetAmount < 1 || wager.BetAmount > user->cash()) return;
  UserBalance->SetText(NumberFormat::Format(user->cash() - wager.BetAmount, "#,#"));
  if (AudioManager::instance) AudioManager::instance->PlayCountupSound();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->AnimateText(UserPremiumBalance, user->premium(),
                                         user->premium() - wager.PremiumCost, BalanceCountTime, 0);
  }
  UIUtils::PunchScale(UserPremiumBalance->GetObject(), {}, UIUtils::PunchTime, this);
}

void OnlineRaceIntroScreenScript::StartRace() {
  if (InGameFlowManager::Instance)
    InGameFlowManager::Instance->SetState(InGameFlowManager::FlowState::Countdown);
}
