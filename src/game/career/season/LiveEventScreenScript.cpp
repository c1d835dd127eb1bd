/*
 * Runs two views on one screen: the three series, and the next race of the series under way. Start
 * lays out the series from the current seasonal mission. Choosing the open one leads to
 * SelectActiveMission, which stores the race in UserDataManager's activeMission, where the info
 * pane, the requirements bubble and the race entry read it. Play passes through RaceEntryChecks
 * before a race is paid for and launched. _allowInput holds off taps while a step is under way,
 * and InLiveSeasonScreenPhaseTwo records which view to open next time.
 */
#include "game/career/season/LiveEventScreenScript.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/career/maps/CareerMapScreen.h"
#include "game/career/maps/MapPagePrompts.h"
#include "game/career/maps/ReqIconScript.h"
#include "game/career/season/LiveEventCategoryButton.h"
#include "game/career/season/MysteryBoxPrizeMarkerComponent.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/Upgrade.h"
#include "game/economy/boxes/MysteryBoxManager.h"
#include "game/economy/boxes/PopupMysteryBoxScript.h"
#include "game/economy/widgets/CurrencyIcon.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

using Outcome = RaceEntryChecks::Outcome;
using Background = BackgroundManager::Backgrounds;

constexpr int SeasonRegion = RegionDataManager::SPECIAL_REGIONS[0];
// An instant opening still goes through the punch, because the punch's callback does the work; it
// is only made very short.
constexpr float InstantPunch = 0.01f;
constexpr float SeriesSlideDelay = 0.1f;
constexpr float SeriesMoveTime = 0.5f;
constexpr float HiddenSeriesDelay = 0.5f;
constexpr float MeterSlideDelay = 0.1f;
constexpr float InfoPaneDelay = 0.5f;
constexpr float IconRefreshDelay = 0.1f;
constexpr Vec3 SeriesPunch{0.15f};

// These helpers dereference the managers without a check, so the managers and the player's data
// must exist before the screen wakes.
ScreenManager& Manager() { return *ScreenManager::Instance; }
RegionDataManager& Regions() { return *RegionDataManager::Instance; }
int Viewed() { return Regions().CUR_VIEWING_REGION; }
User& Player() { return *UserDataManager::Instance->userData; }

void OpenScreen(std::string_view screen, std::string_view tween) {
  Manager().InitializeNewScreen(screen, tween, /*useDefaultTransitionOut=*/true, {},
                                /*enableBackButton=*/true);
}

// Claims are kept as the race index in decimal text, the same form as _boxOutId and the pending
// box id.
bool IsClaimed(int raceIdx) {
  const auto& claimed = Player().claimedLiveEventAwards();
  return std::ranges::find(claimed, std::to_string(raceIdx)) != claimed.end();
}

// The first race of the series that holds the race, less one.
int SeriesBase(int raceIdx) {
  // The integer division drops the remainder, so it must come before the multiplication. If a
  // series had 10 races, race 10 would give 9 / 10 * 10 = 0 and race 11 would give 10 / 10 * 10 =
  // 10.
  return (raceIdx - 1) / LiveEventScreenScript::RacesPerSeries *
         LiveEventScreenScript::RacesPerSeries;
}

std::string Counted(int done) {
  return fmt::format("{}/{}", done, LiveEventScreenScript::RacesPerSeries);
}

}  // namespace

COMPONENT(LiveEventScreenScript) {
  FIELDS(ScreenOne, ScreenOneTitle, LiveEventButton01, LiveEventButton02, LiveEventButton03,
         ButtonBG, Header, ScreenOneBottomArea, ScreenTwo);
  schema.Field("_meterWidth", &LiveEventScreenScript::_meterWidth);
  FIELDS(ProgressMeter, MysteryBoxPrizeMarkerMountTransform, MysteryBoxPrizeMarker, MeterArea,
         LiveEventPosition2, ScreenTwoTitle, EventInfoPane, EventHeaderLabel, EventDescriptionLabel,
         EventRewardAmountLabel, CurrencyIconSprite, HorseIcon, WeatherSprite, RaceTypeLabel,
         ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04, HorseNameLabel, UpgradeButtonIcon,
         RequirementsPopup, SpecialFlowerGraphics);
  HANDLERS(OnLiveEventButton01Clicked, OnLiveEventButton02Clicked, OnLiveEventButton03Clicked,
           OnGrindClicked, OnOverviewClicked, OnUpgradesClicked, OnPlayButtonClicked,
           OnUpgradeButtonClicked, OnSpeedIconClicked, OnAccelIconClicked, OnStaminaIconClicked,
           OnFinishIconClicked, OnBackToScreenOnePressed);
  // CallLater asks for TryActiveMission, TransitionToGame and GoToUpgradeScreen by their names as
  // text, so renaming one means changing the string at its call as well.
  HANDLERS(TryActiveMission, DoActiveMission, TransitionToGame, OnRefillEnergy, GoToUpgradeScreen,
           OnGoToUpgrade, OnNewRegionUnlocked, OnBreedPreviousTierClicked, OnGoToFoalTraining,
           OnGoToBreeding);
}

// Life

void LiveEventScreenScript::Awake() {
  _entry = RaceEntryChecks(RaceEntryChecks::Rules::RaceSeason(), GetObject());
  // Both regions are set to the season's, since later steps ask for missions, locks and horses by
  // the viewed region.
  Regions().ChangeCurRegion(SeasonRegion);
  Regions().ChangeCurViewingRegion(SeasonRegion);
  Manager().SetBackgroundVisibility(true, Background::WINNERS_CIRCLE);
  Manager().ResetLastScreen(Screens::SCREEN_MAINMENU);
  ScreenManager::OnScreenTransitionIn.Subscribe(this,
                                                &LiveEventScreenScript::HandleOnScreenTransitionIn);
  _isSubscribedToTransitionIn = true;
  PopupMysteryBoxScript::OnMysteryBoxPaid.Subscribe(this, &LiveEventScreenScript::OnMysteryBoxPaid);
}

void LiveEventScreenScript::HandleOnScreenTransitionIn(std::string_view /*screenName*/) {
  // Only the first transition counts: it gives the player input. The flag tells OnDestroy whether
  // this subscription is still open, for a screen that goes before any transition came.
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
  _isSubscribedToTransitionIn = false;
  // The screen leaving for a race it has paid for takes no more taps: the loading screen coming
  // in would otherwise let a tap on the barn replace the race.
  _allowInput = !_isLaunching;
  if (BarnHelpers::Instance) BarnHelpers::Instance->Disable3dCameras();
}

void LiveEventScreenScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->EnableBackButton();
  ScreenOne->SetActive(true);
  ScreenTwo->SetActive(true);
  ScreenTwoTitle->SetText(TimedSeasonManager::GetSeasonName(0) +
                          LocalizedString::Verbatim(" - 25 ") + iLoc::T("statTotalRaces"));
  // The home places are read before anything slides, because both ways back to the series view
  // return the buttons to them.
  _liveEventButtonOneHomeLocalPosition = LiveEventButton01->GetObject().LocalPosition();
  _liveEventButtonTwoHomeLocalPosition = LiveEventButton02->GetObject().LocalPosition();
  _liveEventButtonThreeHomeLocalPosition = LiveEventButton03->GetObject().LocalPosition();
  // TransitionToScreenOne brings hidden buttons up from below, so hiding them here gives the
  // screen its entrance.
  for (const auto& button : SeriesButtons()) button->GetObject().SetActive(false);
  ScreenInit();
}

void LiveEventScreenScript::OnDestroy() {
  // The screen can be left from the race view, where the back handler is still subscribed.
  ScreenManager::OnBackPressed.Unsubscribe(this);
  PopupMysteryBoxScript::OnMysteryBoxPaid.Unsubscribe(this);
  if (_isSubscribedToTransitionIn) ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
}

void LiveEventScreenScript::Update() {
  // The bubble is placed on every frame, as its icon may be sliding, while the header's text is
  // rebuilt only once per HeaderInterval.
  KeepBubbleOverIcon();
  _elapsed += Time::Delta();
  if (_elapsed < HeaderInterval) return;
  _elapsed = 0;
  UpdateHeader();
}

// The count stops at nothing once the season has run out; the main menu tells the player so.
void LiveEventScreenScript::UpdateHeader() {
  const TimeSpan left =
      std::max(TimedSeasonManager::TimeRemainingUntilEventExpiration(), TimeSpan::FromSeconds(0));
  ScreenOneTitle->SetText(
      iLoc::T("lblLiveEventHeaderInfo", {"time", UITimeFormatter::GetLongerString(left)}));
}

void LiveEventScreenScript::ScreenInit() {
  SetupRaceButtonsWithProgress();
  const std::string_view backing = TimedSeasonManager::GetCurrentSpriteNameForSeason(0);
  for (const Ref<Sprite>& flowers : SpecialFlowerGraphics) {
    if (!backing.empty()) flowers->SetSprite(backing);
  }
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->DoHUDUpdate();
  }
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
}

std::vector<Ref<LiveEventCategoryButton>> LiveEventScreenScript::SeriesButtons() const {
  return {LiveEventButton01, LiveEventButton02, LiveEventButton03};
}

// The series

int LiveEventScreenScript::MeterWidthAt(int raceIdx, int meterWidth) {
  // Counts the races of the series that lie before this one. With 10 races and a meter 200 wide,
  // race 14 has base 10, so 3 are done and the width is 3 / 10 * 200 = 60. The first race of a
  // series gives 0, and even the last leaves the meter short of full.
  const float done = static_cast<float>(raceIdx - 1 - SeriesBase(raceIdx));
  return static_cast<int>(std::nearbyint(done / RacesPerSeries * static_cast<float>(meterWidth)));
}

void LiveEventScreenScript::SetupRaceButtonsWithProgress() {
  const std::shared_ptr<Mission> mission = Regions().GetCurSeasonalMission();
  const auto buttons = SeriesButtons();
  // With no mission left the buttons are still laid out as for race 1, so that the code below has
  // valid values until the screen is left.
  const int idx = mission ? mission->idx : 1;
  // Gives the series from 0 to 2. With 10 races each, race 10 gives 0 and race 11 gives 1; the
  // clamp keeps a race past the third series on the last button instead of reading beyond the
  // list.
  const int series = std::clamp((idx - 1) / RacesPerSeries, 0, 2);
  for (int i = 0; i < 3; ++i) {
    LiveEventCategoryButton& button = *buttons[i];
    button.SetLocked(i > series);
    if (i < series) {
      button.SetComplete(true);
      button.SetProgress(iLoc::T("complete"));
    } else if (i == series) {
      button.SetComplete(false);
      // Counts the race about to be run, not those finished: with 10 races to a series, race 14
      // reads 4/10 while the meter stands at three tenths.
      button.SetProgress(Counted(idx - i * RacesPerSeries));
    } else {
      button.SetProgress(iLoc::T("LOCKED"));
    }
  }
  _activeButton = buttons[series];
  _activeButton->SetActiveEvent();
  ProgressMeter->SetWidth(static_cast<float>(MeterWidthAt(idx, _meterWidth)));
  // A season without a next race has nothing to show here, so the player goes to the main menu.
  // The flag is cleared so that a later visit does not try to open the race view.
  if (!mission) {
    _activeButton = buttons[0];
    TimedSeasonManager::InLiveSeasonScreenPhaseTwo = false;
    OpenScreen(Screens::SCREEN_MAINMENU, "TWEEN_NONE");
    return;
  }
  // The tips open on each setup of the screen for as long as the first race is still the next one.
  if (idx == 1) Manager().ShowLiveEventOverviewPopup();
  // Coming back to the race view, the series view is first put in its resting state without
  // movement, and the active series is then chosen as if tapped. This way both routes into the
  // race view share the same code.
  if (TimedSeasonManager::InLiveSeasonScreenPhaseTwo) {
    TransitionToScreenOneInstant();
    OnAnyLiveEventButtonClicked(_activeButton, /*instant=*/true);
  } else {
    TransitionToScreenOne();
  }
}

void LiveEventScreenScript::OnLiveEventButton01Clicked() {
  OnAnyLiveEventButtonClicked(LiveEventButton01, false);
}
void LiveEventScreenScript::OnLiveEventButton02Clicked() {
  OnAnyLiveEventButtonClicked(LiveEventButton02, false);
}
void LiveEventScreenScript::OnLiveEventButton03Clicked() {
  OnAnyLiveEventButtonClicked(LiveEventButton03, false);
}

void LiveEventScreenScript::OnAnyLiveEventButtonClicked(const Ref<LiveEventCategoryButton>& button,
                                                        bool instant) {
  std::vector<Ref<LiveEventCategoryButton>> others;
  for (const auto& each : SeriesButtons()) {
    if (each != button) others.push_back(each);
  }
  if (!_allowInput || !button || button->GetIsLocked() || button->GetIsComplete()) return;
  // Taps stay off until the punch has ended and its callback runs, so a second tap cannot choose
  // the series twice.
  _allowInput = false;
  AudioManager::ButtonSound();
  UIUtils::PunchScale(
      button->GetObject(), SeriesPunch, instant ? InstantPunch : UIUtils::PunchTime, this,
      [this, button, others, instant] {
        _allowInput = true;
        SelectActiveMission(instant);
        // Two things move from here: SetStageTwoButton slides the tile inside the button away and
        // stops its taps, while the code below carries the button's own object to its place in the
        // race view.
        button->SetStageTwoButton(instant);
        Object& moved = button->GetObject();
        // The target is given in world space and the button moves in its parent's space, so the
        // position is converted; the two need not share a parent.
        const Vec3 target = moved.Parent()->ToLocal(LiveEventPosition2->Position());
        if (instant) {
          moved.SetLocalPosition(target);
        } else {
          Tweens::MoveLocal(moved, target, SeriesMoveTime).SetDelay(SeriesSlideDelay);
        }
        for (const auto& other : others) {
          if (instant) {
            other->GetObject().SetActive(false);
          } else {
            Manager().CustomTransitionItemDown(other->GetObject());
          }
        }
      });
}

// Views

void LiveEventScreenScript::SelectActiveMission(bool instant) {
  AudioManager::ButtonSound();
  if (instant) {
    for (const Ref<Object>& part : {ButtonBG, Header, ScreenOneBottomArea}) part->SetActive(false);
    MeterArea->SetActive(true);
    EventInfoPane->SetActive(true);
  } else {
    Manager().CustomTransitionItemDown(ButtonBG);
    Manager().CustomTransitionItemDown(ScreenOneBottomArea);
    Manager().CustomTransitionItemUp(Header);
    StartRoutine(Manager().CustomTransitionLeftFromRight(MeterArea, MeterSlideDelay));
    StartRoutine(Manager().CustomTransitionUpFromBottom(EventInfoPane, InfoPaneDelay));
  }
  // Must come before UpdateEventInfoPane, which reads the mission from here. It also puts the
  // seasonal race back after a training race has taken its place.
  UserDataManager::Instance->activeMission = Regions().GetCurSeasonalMission(Viewed());
  UpdateEventInfoPane(false);
  PlaceMysteryBoxes();
  Manager().ResetLastScreen(Screens::SCREEN_LIVE_EVENT);
  // TryActiveMission hands this method to the entry checks as a callback, so it can run while the
  // race view is already open. Unsubscribing first leaves a single subscription, and one press of
  // back is handled once.
  ScreenManager::OnBackPressed.Unsubscribe(this);
  ScreenManager::OnBackPressed.Subscribe(this, &LiveEventScreenScript::OnBackToScreenOnePressed);
  // The flag lives outside the screen, so a screen built anew, after a race for example, opens
  // straight on the race view.
  TimedSeasonManager::InLiveSeasonScreenPhaseTwo = true;
  _allowInput = true;
}

void LiveEventScreenScript::OnBackToScreenOnePressed() {
  // In the series view the back button no longer belongs to this handler; SelectActiveMission
  // subscribes it again.
  ScreenManager::OnBackPressed.Unsubscribe(this);
  TimedSeasonManager::InLiveSeasonScreenPhaseTwo = false;
  TransitionToScreenOne();
  Manager().ResetLastScreen(Screens::SCREEN_MAINMENU);
}

void LiveEventScreenScript::TransitionToScreenOne() {
  for (const Ref<Object>& part : {ButtonBG, Header, ScreenOneBottomArea}) part->SetActive(true);
  for (const auto& button : SeriesButtons()) button->SetStageOneButton(false);
  StartRoutine(Manager().CustomTransitionUpFromBottom(ButtonBG, SeriesSlideDelay));
  StartRoutine(Manager().CustomTransitionUpFromBottom(ScreenOneBottomArea, SeriesSlideDelay));
  StartRoutine(Manager().CustomTransitionDownFromTop(Header, SeriesSlideDelay));
  const std::array<Vec3, 3> homes = {_liveEventButtonOneHomeLocalPosition,
                                     _liveEventButtonTwoHomeLocalPosition,
                                     _liveEventButtonThreeHomeLocalPosition};
  const auto buttons = SeriesButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    Object& button = buttons[i]->GetObject();
    // A button still in view slides home from where it stands. A hidden one has no place to slide
    // from, so it is put at home first and brought up from below, a little later.
    if (button.IsActive()) {
      Tweens::MoveLocal(button, homes[i], SeriesMoveTime);
    } else {
      button.SetLocalPosition(homes[i]);
      StartRoutine(Manager().CustomTransitionUpFromBottom(button, HiddenSeriesDelay));
    }
  }
  // On the first opening the race view's parts may be inactive, and then they have nothing to
  // leave from.
  if (MeterArea->IsActive()) Manager().CustomTransitionItemRight(MeterArea);
  if (EventInfoPane->IsActive()) Manager().CustomTransitionItemDown(EventInfoPane);
  HideRequirementsPopup();
}

void LiveEventScreenScript::TransitionToScreenOneInstant() {
  // Needed before the series is chosen in code: OnAnyLiveEventButtonClicked returns at once while
  // input is off, and the race view would not open.
  _allowInput = true;
  const std::array<Vec3, 3> homes = {_liveEventButtonOneHomeLocalPosition,
                                     _liveEventButtonTwoHomeLocalPosition,
                                     _liveEventButtonThreeHomeLocalPosition};
  const auto buttons = SeriesButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    Object& button = buttons[i]->GetObject();
    button.SetActive(true);
    button.SetLocalPosition(homes[i]);
    buttons[i]->SetStageOneButton(true);
  }
  for (const Ref<Object>& part : {ButtonBG, Header, ScreenOneBottomArea}) part->SetActive(true);
  MeterArea->SetActive(false);
  EventInfoPane->SetActive(false);
}

// Takes out the parts of the series view only; the meter and the info pane are left as they are.
void LiveEventScreenScript::TransitionScreenOut() {
  for (const auto& button : SeriesButtons())
    Manager().CustomTransitionItemDown(button->GetObject());
  Manager().CustomTransitionItemDown(ButtonBG);
  Manager().CustomTransitionItemDown(ScreenOneBottomArea);
  Manager().CustomTransitionItemUp(Header);
}

// The next race

void LiveEventScreenScript::UpdateEventInfoPane(bool /*animateIn*/) {
  HideRequirementsPopup();
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  if (!mission) {
    // Input is given back on this path too, or a pane without a race would leave the screen deaf
    // to taps.
    _allowInput = true;
    return;
  }
  EventDescriptionLabel->SetText(
      Regions().GetFriendlyCountStringForMissionProgress(mission->type, Viewed()));
  WeatherSprite->SetSprite(RaceType::WeatherSpriteName(mission->weather));
  // Another length leaves the label's text unchanged.
  if (mission->length == RaceType::RaceLength::SPRINT) {
    RaceTypeLabel->SetText(iLoc::T("raceLengthQuarterMile").ToUpper());
  } else if (mission->length == RaceType::RaceLength::FULL) {
    RaceTypeLabel->SetText(iLoc::T("raceLengthFull").ToUpper());
  }
  UpdateReqIcons();
  EventHeaderLabel->SetText(TimedSeasonManager::GetSeasonName(0));
  if (mission->reward == 0) {
    EventRewardAmountLabel->SetText("");
  } else {
    EventRewardAmountLabel->SetText(
        iLoc::T("REWARD") +
        LocalizedString::Verbatim(":  " + NumberFormat::Format(mission->reward, "#,###")));
  }
  CurrencyIconSprite->SetIconFromCollectibleType(mission->currency);
  // The ratings are read a second time 0.1 seconds later, unless the screen has been hidden by
  // then.
  CallLater(IconRefreshDelay, [this] {
    if (GetObject().IsActiveInHierarchy()) UpdateReqIcons();
  });
  _allowInput = true;
  CheckForRequirementsPopup();
}

void LiveEventScreenScript::UpdateReqIcons() {
  // Starts from NORMAL on every call, since the loop below only raises it and an old warning would
  // otherwise stay after an upgrade.
  _eventUpgradeMaxState = UpgradeState::NORMAL;
  const int viewed = Viewed();
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(viewed);
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const bool isLocked = Regions().GetIsRegionLocked(viewed);
  const std::array<Ref<ReqIconScript>, 4> icons = {ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04};
  // Without an open region, an adult horse and a race there is nothing to compare, so the icons
  // show question marks and no warning is raised.
  if (isLocked || !CareerMap::IsAdult(horse) || !mission) {
    for (const Ref<ReqIconScript>& icon : icons) {
      icon->SetData("???", "", "");
      icon->SetNormal();
    }
  } else {
    const auto has = CareerMap::Attributes(*horse);
    const auto required = CareerMap::Requirements(*mission);
    for (size_t i = 0; i < icons.size(); ++i) {
      const std::string value = has[i] > 0 ? NumberFormat::Format(has[i], "#") : "0";
      // The data goes in before the state: SetNormal then wipes the target just written, so a
      // target stays visible only beside a rating that falls short.
      icons[i]->SetData(value, "", NumberFormat::Format(required[i], "#"));
      // Equal is enough. Asked for 40, a horse with 40 gets a normal icon; with 39 it gets the
      // required mark if the race has lockedreqs, else the recommended one.
      if (required[i] <= has[i]) {
        icons[i]->SetNormal();
      } else if (mission->lockedreqs) {
        icons[i]->SetRequired();
        _eventUpgradeMaxState = UpgradeState::REQUIRED;
      } else {
        icons[i]->SetRecommended();
        if (_eventUpgradeMaxState == UpgradeState::NORMAL) {
          _eventUpgradeMaxState = UpgradeState::RECOMMENDED;
        }
      }
    }
  }
  UpdateHorseLabel(horse);
  const bool isWarned = _eventUpgradeMaxState != UpgradeState::NORMAL;
  UpgradeButtonIcon->GetObject().SetActive(isWarned);
  if (isWarned) {
    UpgradeButtonIcon->SetSprite(_eventUpgradeMaxState == UpgradeState::REQUIRED ? "v2_error"
                                                                                 : "v2_warning");
  }
}

void LiveEventScreenScript::UpdateHorseLabel(const std::shared_ptr<Horse>& horse) {
  const int viewed = Viewed();
  if (Regions().GetIsRegionLocked(viewed)) {
    HorseNameLabel->SetText(iLoc::T("TIERLOCKED"));
    HorseIcon->SetLockedHorse();
    return;
  }
  if (!CareerMap::IsAdult(horse)) {
    HorseNameLabel->SetText("???");
    HorseIcon->SetLockedHorse();
    return;
  }
  // The label is narrow and of several lines: the name takes the first of its own, where a bar
  // between it and the tier could end up alone at the end of one.
  LocalizedString line = LocalizedString::Verbatim(horse->name()).ToUpper() +
                         LocalizedString::Verbatim(fmt::format("\nTIER {} ", horse->tier())) +
                         iLoc::T(horse->breed()).ToUpper();
  // Adds the tier again when the horse is below the viewed one: a tier 2 horse in region 5 ends
  // with ** TIER 2 **.
  if (horse->tier() < viewed) {
    line = line + LocalizedString::Verbatim(fmt::format(" ** TIER {} **", horse->tier()));
  }
  HorseNameLabel->SetText(line);
  HorseIcon->SetHorseIcon(horse);
}

// The requirements bubble

void LiveEventScreenScript::CheckForRequirementsPopup() {
  HideRequirementsPopup();
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  if (!mission || !horse) return;
  const auto required = CareerMap::Requirements(*mission);
  const auto has = CareerMap::Attributes(*horse);
  const std::array<Ref<ReqIconScript>, 4> icons = {ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04};
  // Runs from the last rating to the first and stops at the first one that falls short, so with
  // the second and fourth both too low the bubble goes to ReqIcon04. The test comes before the
  // decrement, so the unsigned index stops at 0 without wrapping. There must be no more
  // requirements than the four icons.
  for (size_t i = required.size(); i-- > 0;) {
    if (required[i] <= 0 || required[i] <= has[i]) continue;
    ShowRequirementsPopup(icons[i], i);
    if (!UpgradeManager::Instance || !Helpers::instance) return;
    const std::string_view attribute = CareerMap::RequirementOrder[i];
    const Upgrade* upgrade =
        UpgradeManager::Instance->GetBestAffordableUpgradeForAttribute(attribute);
    // With no upgrade within the player's means, any available one for the rating is taken. If
    // there is none either, the link keeps its earlier value.
    if (!upgrade) upgrade = UpgradeManager::Instance->GetAnyAvailableUpgradeForAttribute(attribute);
    if (upgrade) Helpers::instance->upgradeDeepLink = upgrade->name;
    return;
  }
}

// The bubble stands over the icon that it speaks of, which the pane may still be bringing in, and
// says whether the race asks more of that rating than the horse has.
void LiveEventScreenScript::ShowRequirementsPopup(const Ref<ReqIconScript>& icon,
                                                  size_t attribute) {
  _bubbleIcon = icon;
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  // A missing race counts as asking nothing and a missing horse as having nothing. The index must
  // be that of an existing rating, because at() throws beyond the end.
  const float required = mission ? CareerMap::Requirements(*mission).at(attribute) : 0;
  const float has = horse ? CareerMap::Attributes(*horse).at(attribute) : 0;
  // Three cases: a requirement of 0 says that nothing is asked, 40 against a horse's 40 says that
  // it is met, and 40 against 39 says that it is not.
  const auto [title, body] =
      required <= 0     ? std::pair("seasonRequirementNoneTitle", "seasonRequirementNoneBody")
      : required <= has ? std::pair("seasonRequirementMetTitle", "seasonRequirementMetBody")
                        : std::pair("mapRequirementsTitle", "mapRequirementsBody");
  for (const auto& [part, key] : {std::pair("Title", title), std::pair("Body", body)}) {
    if (const Ref<Object> child = RequirementsPopup->Find(part)) {
      if (const Ref<Label> label = child->Get<Label>()) label->SetText(iLoc::T(key));
    }
  }
  KeepBubbleOverIcon();
  CareerMap::GrowPopup(RequirementsPopup);
}

void LiveEventScreenScript::KeepBubbleOverIcon() {
  if (!_bubbleIcon || !RequirementsPopup || !RequirementsPopup->IsActive()) return;
  Vec3 at = RequirementsPopup->Position();
  // Only x follows the icon; the bubble keeps its own height and depth.
  at.x = _bubbleIcon->GetObject().Position().x;
  RequirementsPopup->SetPosition(at);
}

void LiveEventScreenScript::HideRequirementsPopup() {
  if (!GetObject().IsActiveInHierarchy() || !RequirementsPopup) return;
  // Several steps hide the bubble without knowing whether it is open, so this check keeps the
  // whoosh for one that really closes.
  if (!RequirementsPopup->IsActive()) return;
  RequirementsPopup->SetActive(false);
  if (AudioManager::instance) AudioManager::instance->PlayWhooshSound();
}

// The icon and the index must stand for the same rating: the icon places the bubble, and the index
// picks the numbers from the requirements and attributes, in the order of ReqIcon01 to ReqIcon04.
void LiveEventScreenScript::OnRequirementIconClicked(std::string_view attribute,
                                                     const Ref<ReqIconScript>& icon, size_t index) {
  if (Helpers::instance) Helpers::instance->lastRequirement = attribute;
  ShowRequirementsPopup(icon, index);
}

void LiveEventScreenScript::OnSpeedIconClicked() {
  OnRequirementIconClicked(Helpers::ATTR1, ReqIcon01, 0);
}
void LiveEventScreenScript::OnAccelIconClicked() {
  OnRequirementIconClicked(Helpers::ATTR2, ReqIcon02, 1);
}
void LiveEventScreenScript::OnStaminaIconClicked() {
  OnRequirementIconClicked(Helpers::ATTR3, ReqIcon03, 2);
}
void LiveEventScreenScript::OnFinishIconClicked() {
  OnRequirementIconClicked(Helpers::ATTR4, ReqIcon04, 3);
}

// The mystery boxes

void LiveEventScreenScript::PlaceMysteryBoxes() {
  // The markers are built anew on every call, so the old ones go first. That lets the callers
  // simply call again after a claim or a payment.
  for (const Ref<Object>& marker : MysteryBoxList) {
    if (marker) marker->Destroy();
  }
  MysteryBoxList.clear();
  _pendingMysteryBoxId.reset();
  // The marker in the scene serves as the pattern: it is switched on while copies are made, and
  // off again at the end.
  MysteryBoxPrizeMarker->SetActive(true);
  const std::shared_ptr<Mission> mission = Regions().GetCurSeasonalMission();
  // With no race left the index is put two past the last box race, so that this box still counts
  // as passed. back() needs a list that is not empty.
  const int idx =
      mission ? mission->idx : TimedSeasonManager::GetRaceIndexesWithMysteryBoxes().back() + 2;
  const int base = SeriesBase(idx);
  for (const int race : TimedSeasonManager::GetRaceIndexesWithMysteryBoxes()) {
    // Keeps the boxes strictly inside the current series. With 10 races to a series and race 14
    // next, the base is 10, and boxes at races 11 to 19 are shown but not those at 10 or 20.
    if (race <= base || race >= base + RacesPerSeries) continue;
    const Ref<Object> marker =
        Instantiate(MysteryBoxPrizeMarker, MysteryBoxPrizeMarkerMountTransform);
    marker->SetLocalPosition(Vec3(0));
    marker->SetLocalScale(1);
    // Uses the meter's own scale, so the bar reaches a marker when its race has been run. With 10
    // races and a width of 200, a box at race 15 stands at 5 / 10 * 200 = 100, which is the
    // meter's width once race 16 is next.
    marker->SetLocalX(static_cast<float>(race - base) / RacesPerSeries *
                      static_cast<float>(_meterWidth));
    MysteryBoxList.push_back(marker);
    const bool isClaimed = IsClaimed(race);
    const bool isEarned = race < idx && !isClaimed;
    // The box in its popup stays pending, so that Play does not race past it, but takes no tap.
    const bool isOut = !_boxOut.expired() && _boxOutId == std::to_string(race);
    const bool isClickable = isEarned && !isOut;
    if (!_pendingMysteryBoxId && isEarned) _pendingMysteryBoxId = std::to_string(race);
    marker->Get<MysteryBoxPrizeMarkerComponent>()->SetData(
        race, isClickable, [this](const std::string& id) { OnMysteryBoxPrizeTapped(id); },
        isClaimed, race - base);
  }
  MysteryBoxPrizeMarker->SetActive(false);
}

void LiveEventScreenScript::OnMysteryBoxPrizeTapped(const std::string& id) {
  _pendingMysteryBoxId.reset();
  const auto& claimed = Player().claimedLiveEventAwards();
  if (std::ranges::find(claimed, id) != claimed.end()) {
    if (AudioManager::instance) AudioManager::instance->PlayTickSound();
    return;
  }
  // One box at a time: the one out waits in its popup for the player.
  if (!_boxOut.expired()) return;
  AudioManager::ButtonSound();
  const std::shared_ptr<MysteryBox> drawn =
      MysteryBoxManager::Instance
          ? MysteryBoxManager::Instance->GetBoxFromClass(CollectibleClass::Gold)
          : nullptr;
  if (!drawn || drawn->CollectibleRewards.empty()) {
    // Nothing to pay, so nothing to wait for.
    Player().ClaimLiveEventAward(id);
    if (drawn) Manager().CreateMysteryBoxPopup(drawn);
    // Placed again after the claim, so that the marker shows the box as claimed.
    PlaceMysteryBoxes();
    return;
  }
  // The race's box counts as opened only in the step that pays it: a run that ends while it
  // waits for its tap leaves it unpaid and still to be opened. The copy is this hand-out's own,
  // as the definition is shared by all who draw it.
  const auto box = std::make_shared<MysteryBox>(*drawn);
  // _boxOut does not keep the box alive. If its last owner lets go of it unpaid, _boxOut expires
  // and the box for this race can be drawn again.
  _boxOut = box;
  _boxOutId = id;
  Manager().CreateMysteryBoxPopup(box);
  // Must follow the two lines that record the box as out, since they make its new marker refuse
  // taps.
  PlaceMysteryBoxes();
}

void LiveEventScreenScript::OnMysteryBoxPaid(const MysteryBox& box) {
  // The event also comes for boxes handed out elsewhere, so the address is compared and only this
  // screen's copy counts. An expired _boxOut gives null, which matches no box.
  if (_boxOut.lock().get() != &box) return;
  // The box is cleared and the claim made before the markers are placed, because PlaceMysteryBoxes
  // reads both. The exchange empties the stored id as it hands it over, so it cannot be claimed
  // again from here.
  _boxOut.reset();
  Player().ClaimLiveEventAward(std::exchange(_boxOutId, {}));
  PlaceMysteryBoxes();
}

// Race entry

void LiveEventScreenScript::OnPlayButtonClicked(Ref<Object> btn) {
  if (!_allowInput) return;
  AudioManager::ButtonSound();
  if (_pendingMysteryBoxId) return OnMysteryBoxPrizeTapped(*_pendingMysteryBoxId);
  if (btn) UIUtils::PunchScale(btn);
  // Taps stay off through the delay and the checks that follow; TryActiveMission turns them on
  // again when the race is refused.
  _allowInput = false;
  CallLater(PlayDelay, "TryActiveMission");
}

RaceEntryChecks::Outcome LiveEventScreenScript::TryActiveMission() {
  // The call comes after a delay, in which the screen may have been hidden; no race is then
  // started or paid for.
  if (!GetObject().IsActiveInHierarchy()) return Outcome::NoRace;
  const Outcome outcome =
      _entry.Run(UserDataManager::Instance->activeMission, [this] { SelectActiveMission(true); });
  switch (outcome) {
    case Outcome::Launch:
      DoActiveMission();
      break;
    case Outcome::Skipped:
    case Outcome::NoRace:
      break;
    // An outcome not named above, one added later included, gives the player input back.
    default:
      _allowInput = true;
      break;
  }
  return outcome;
}

// A training race takes the series view with it; a seasonal race leaves from the race view.
void LiveEventScreenScript::DoActiveMission() {
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  if (!mission) return;
  _allowInput = false;
  // Set before the payment and the delay. It keeps HandleOnScreenTransitionIn from giving taps
  // back and stops a pending GoToUpgradeScreen from replacing the race.
  _isLaunching = true;
  RaceEntryChecks::PayAndLock(*mission);
  if (mission->type == RaceType::RACE_TRAINING) TransitionScreenOut();
  CallLater(RaceEntryChecks::LaunchDelay, "TransitionToGame");
}

void LiveEventScreenScript::TransitionToGame() { RaceEntryChecks::TransitionToGame(); }

void LiveEventScreenScript::OnRefillEnergy() {
  // The entry checks run the refill, and input returns through the callback when it is complete.
  _entry.OnRefillEnergy([this] { OnEnergyRefillComplete(); });
}

void LiveEventScreenScript::OnEnergyRefillComplete() { _allowInput = true; }

bool LiveEventScreenScript::CanDoMission(const Mission& mission) {
  return RaceEntryChecks::HasRatingsGoodEnoughForMission(mission);
}

// True when the next upgrade for the rating costs more cash than the player has; that upgrade is
// then handed back through the second argument, which is null in all other cases. A price equal to
// the cash counts as affordable: 500 against 500 returns false.
bool LiveEventScreenScript::IsStuckOnUpgrade(std::string_view attr, const Upgrade*& upgrade) {
  upgrade = nullptr;
  if (!UpgradeManager::Instance) return false;
  const Upgrade* next = UpgradeManager::Instance->GetAnyAvailableUpgradeForAttribute(attr);
  // A negative price is raised to 0 before the cast, as -1 would otherwise become 4294967295 and
  // look far too dear.
  if (!next || static_cast<uint32_t>(std::max(next->cost_cash, 0)) <= Player().cash()) return false;
  upgrade = next;
  return true;
}

// The series view's buttons

// The training race is the same every time and does not advance the season. The series view
// slides out only once the race is paid for: a refused race leaves the screen as it was.
void LiveEventScreenScript::OnGrindClicked(Ref<Object> btn) {
  const std::shared_ptr<Mission> training = Regions().GetCurSeasonalTrainingMission(Viewed());
  if (!training) return;
  AudioManager::ButtonSound();
  if (btn) UIUtils::PunchScale(btn);
  // This replaces the race that the race view reads as well; choosing a series puts the seasonal
  // one back.
  UserDataManager::Instance->activeMission = training;
  TryActiveMission();
}

void LiveEventScreenScript::OnOverviewClicked(Ref<Object> btn) {
  if (!_allowInput) return;
  _allowInput = false;
  AudioManager::ButtonSound();
  // The popup opens when the punch ends, and taps are off until then, so it is asked for once.
  UIUtils::PunchScale(btn, {}, UIUtils::PunchTime, this, [this] {
    _allowInput = true;
    Manager().ShowLiveEventOverviewPopup();
  });
}

void LiveEventScreenScript::OnUpgradesClicked(Ref<Object> btn) {
  if (!_allowInput) return;
  _allowInput = false;
  AudioManager::ButtonSound();
  UIUtils::PunchScale(btn, {}, UIUtils::PunchTime, this, [this] {
    _allowInput = true;
    OpenScreen(Screens::SCREEN_UPGRADES, "TWEEN_NONE");
  });
  // The series view starts to leave at once, while the punch is still running; the upgrades screen
  // opens at the punch's end.
  TransitionScreenOut();
}

void LiveEventScreenScript::OnUpgradeButtonClicked(Ref<Object> btn) {
  AudioManager::ButtonSound();
  if (btn) UIUtils::PunchScale(btn);
  _allowInput = false;
  CallLater(UpgradeScreenDelay, "GoToUpgradeScreen");
}

void LiveEventScreenScript::GoToUpgradeScreen() {
  // A race may have been launched during the delay before this call, and then it goes first.
  if (!_isLaunching) RaceEntryChecks::GoToUpgradeScreen();
}

void LiveEventScreenScript::OnGoToUpgrade() {
  OpenScreen(Screens::SCREEN_UPGRADES, ScreenTweens::TWEEN_UP);
}

// The page questions

void LiveEventScreenScript::DoPopupChecks(bool /*isDebug*/) {
  // The prompts are shared with other pages, so this one hands over its own wording of the upgrade
  // question. The upgrade's name is translated before it goes into the sentence.
  MapPagePrompts(GetObject(), [](const std::string& upgradeName) {
    return iLoc::T("upgradeAvailablePrompt", {"upgrade", iLoc::T(upgradeName)});
  }).DoPopupChecks(UserHorseManager::GetHorseByTier(Viewed()));
}

// The season's region has no next one: the tier-won notice leads back to the career.
void LiveEventScreenScript::OnNewRegionUnlocked() {
  // A later visit then starts from the series view. The background goes back to the normal one,
  // since Awake had changed it for this screen.
  TimedSeasonManager::InLiveSeasonScreenPhaseTwo = false;
  Manager().SetBackgroundVisibility(true, Background::NORMAL);
  OpenScreen(Screens::SCREEN_MAP(), ScreenTweens::NONE);
}

void LiveEventScreenScript::OnBreedPreviousTierClicked() {
  RaceEntryChecks::OnBreedPreviousTierClicked();
}

void LiveEventScreenScript::OnGoToFoalTraining() {
  OpenScreen(Screens::SCREEN_FOALTRAINING, ScreenTweens::TWEEN_LEFT);
}

void LiveEventScreenScript::OnGoToBreeding() { Manager().ShowHorseBreedingScreen(false); }
