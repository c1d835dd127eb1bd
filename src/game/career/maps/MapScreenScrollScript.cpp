/*
 * Runs the paged career map, where a page shows one region's country, its event buttons and a race
 * panel. A page change sets the viewed region and runs ScreenInit, which refreshes the buttons,
 * slides them in and picks a race. The picked race is kept in UserDataManager's activeMission, and
 * UpdateEventInfoPane fills the panel from there, so the mission has to be set before the panel is
 * updated. The flag _allowInput is the gate for clicks and drags: it shuts when a race is picked
 * or a page starts to slide, and opens again once the panel is filled or has arrived. The last
 * part fits two bubbles, the stakes hint and the requirements bubble, between the city names, with
 * the hint placed first and giving way if both cannot fit.
 */
#include "game/career/maps/MapScreenScrollScript.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/career/maps/CountryMap.h"
#include "game/career/maps/HorseStatsModule.h"
#include "game/career/maps/MapBubbles.h"
#include "game/career/maps/MapHeaderImage.h"
#include "game/career/maps/MapMajorCity.h"
#include "game/career/maps/PageDotComponent.h"
#include "game/career/maps/ReqIconScript.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

using namespace CareerMap;
using LifeStage = Horse::LifeStage;
using Background = BackgroundManager::Backgrounds;

constexpr float ArrowSlideTime = 0.5f;
constexpr float DragSlideTime = 0.33f;
constexpr float IconRefreshDelay = 0.1f;
// Counted in ends of frames, not seconds, so the wait before the play button is checked depends on
// the frame rate.
constexpr int PlayButtonCheckFrames = 3;

// When each part of a page slides in.
constexpr float StakesDelay = 0.55f;
// Together these delays set the order of arrival: circuit at 0.35, championship at 0.45, stakes at
// 0.55 and the barn at 0.75.
constexpr float ChampionshipDelay = 0.45f;
constexpr float CircuitDelay = 0.35f;
constexpr float BarnDelay = 0.75f;

constexpr float BouncyArrowX = -470;
constexpr float SparkleInset = 14;
// Between the stakes hint and the requirements bubble, and from a bubble's tip to its corner.
constexpr float BubbleGap = 8;
constexpr float BubbleTipInset = 24;
// Round each city's marker and name, what a bubble leaves clear; and the steps in which a bubble
// is tried aside.
constexpr float CityMargin = 4;
constexpr float BubbleStep = 4;
// How much higher the requirements bubble may stand over its icon, and how much lower, over the
// race panel's header, where it keeps the header's words in sight if it can.
constexpr float RequirementsMaxLift = 48;
constexpr float RequirementsMaxDrop = 64;
constexpr float RequirementsHeightStep = 8;

// The width that the event buttons take at both sides of the country, and how far it may shrink
// or grow.
constexpr float MapSideRoom = 576;
// Limits for FitMapToPage. On a very narrow page the country stops shrinking at 0.6, even if it
// then reaches into the room meant for the buttons.
constexpr float MinMapScale = 0.6f;
constexpr float MaxMapScale = 0.9f;
constexpr float BouncyArrowTime = 0.75f;

RegionDataManager& Regions() { return *RegionDataManager::Instance; }
ScreenManager& Manager() { return *ScreenManager::Instance; }
// Read afresh at each call, so everything that asks after ChangeCurViewingRegion gets the new
// page. Code that needs the old region has to save it first, as HandleOnPageChanged does.
int Viewed() { return Regions().CUR_VIEWING_REGION; }

// A null object gives a null result, which lets callers look up a child of a child, such as the
// lock inside a button's LockDisplay, without testing each level.
Ref<Object> ChildOf(const Ref<Object>& object, std::string_view path) {
  return object ? object->Find(path) : Ref<Object>();
}

void SetChildActive(const Ref<Object>& object, std::string_view path, bool active) {
  SetActive(ChildOf(object, path), active);
}

void SetText(const Ref<Label>& label, const LocalizedString& text) {
  if (label) label->SetText(text);
}

}  // namespace

COMPONENT(MapScreenScrollScript) {
  schema.Extends<CareerMapScreen>();
  FIELDS(CircuitRaceButton, TrainingButton, ChampionsButton, PlayButton, Map, PageChanger,
         LevelContainer, AnimatedHighlight);
  OPTIONAL_FIELDS(MajorEventButton, BouncyArrow, OnlineStakesPoppit);
  FIELDS(EventInfoPane, EventLockPanel, EventLockPanelIcon, MapHeader, EventHeaderLabel,
         EventDescriptionLabel, EventRewardAmountLabel, WeatherSprite, RaceTypeLabel, SilkUnlock,
         SilkUnlockFlag, SilkUnlockLabel, HorseNameLabel, HorseIcon, UpgradeButtonIcon,
         ChampionButtonFlag);
  OPTIONAL_FIELDS(HorseStats);
  OPTIONAL_FIELDS(MyHorseReqIcon, RequirementReqIcon, Compare, Check, BottomBacking, DefaultHeader,
                  Major1Header, Major2Header, Major3Header, MapButtonCenteringTransform);
  HANDLERS(OnAmateurEventClicked, OnMajorEventClicked, OnTrainingClicked, OnChampionsButtonClicked,
           OnNextPageClicked, OnPrevPageClicked, OnBackgroundClicked, OnNewRegionUnlocked,
           OnStakesHintClicked);
}

// Life

void MapScreenScrollScript::Awake() {
  InitCareerMap(RaceEntryChecks::Rules::ScrollingMap(), &MapScreenScrollScript::UpgradeHintBody);
  SetActive(BouncyArrow, false);
}

// The region has to be corrected and made the viewed one before ScreenInit, since the whole page
// is built from Viewed(). Page changes are subscribed to only after that first build, so the
// handler cannot run in the middle of it.
void MapScreenScrollScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->EnableBackButton();
  RegionDataManager& regions = Regions();
  // After the race season the current region is the special one, which has no page.
  if (regions.CUR_REGION > RegionDataManager::MAX_REGIONS) {
    regions.CUR_REGION = regions.GetMaxRegionUnlocked();
  }
  regions.ChangeCurViewingRegion(regions.CUR_REGION);
  ScreenInit(false);
  PageDotComponent::OnPageChanged.Subscribe(this, &MapScreenScrollScript::HandleOnPageChanged);
  StartRoutine(CheckPlayButtonState());
}

void MapScreenScrollScript::OnDestroy() { EndCareerMap(); }

// A press that the screen's change cut short can leave the button looking pressed.
Routine MapScreenScrollScript::CheckPlayButtonState() {
  for (int i = 0; i < PlayButtonCheckFrames; ++i) co_await EndOfFrame();
  const Ref<Button> button = PlayButton ? PlayButton->Get<Button>() : Ref<Button>();
  if (button && button->GetState() != Button::State::Normal) {
    Logger.Warning("Play Button was not in a normal state!  Making it be!");
    button->ResetState();
  }
}

// The page

void MapScreenScrollScript::ScreenInit(bool skipAnimation) {
  const bool isLocked = IsViewedRegionLocked();
  UpdateEventButtons(isLocked);
  if (skipAnimation) {
    OnAmateurEventClicked();
    DoPopupChecks(false);
    return;
  }

  // Slides left from the page before are stopped before the parts are hidden, so that a late one
  // cannot move or show a part of the new page at the wrong time.
  StopPageSlides();
  ResetElement(EventInfoPane);
  Manager().SetBackgroundVisibility(true, Background::NORMAL);
  Manager().ResetLastScreen(Screens::SCREEN_MAINMENU);

  for (const Ref<Object>& part :
       {CircuitRaceButton, MajorEventButton, TrainingButton, ChampionsButton, EventInfoPane,
        BarnButton, RequirementsPopup, EventLockPanel, EventLockPanelIcon}) {
    SetActive(part, false);
  }
  const Ref<Object> map = Map ? Ref<Object>(&Map->GetObject()) : Ref<Object>();
  const bool showsMap = FTUEManager::IsMajorEventButtonActive();
  // The map draws its cities in while it is shown, so it is on before it is pointed.
  SetActive(map, showsMap);
  FitMapToPage();
  if (Map) Map->SetNextMap(Viewed(), _isForward);
  // UpdateEventButtons has already decided whether the hint is shown, and an inactive hint is not
  // placed. The map has its new scale by now, so the cities are measured at the size they will
  // have.
  PlaceStakesHint();
  if (PageChanger) PageChanger->SetPageIndex(Viewed(), true);

  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->DoHUDUpdate();
  }
  // The circuit button is only the first choice. SelectButtonOnScreenInit moves the highlight to
  // the stakes button when the region's circuit is complete.
  DoButtonHighlight(CircuitRaceButton, true);
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();

  SlideButtonsIn(isLocked);
  // While the screen is hidden no race is picked and no panel or pop-up is started. The flag below
  // stays as it was too, so the first visible page still counts as the first.
  if (!GetObject().IsActiveInHierarchy()) return;
  SelectButtonOnScreenInit();
  DoPopupChecks(false);
  // Set after SelectButtonOnScreenInit has read it, so the panel of the first page appears at once
  // and the panels of later pages slide up.
  if (FTUEManager::IsRegionSelectorActive()) _hasLevelContainerAnimatedOnce = true;
}

// The country grows into the room that a taller screen leaves between the pager and the panel, as
// far as the event buttons beside it allow.
void MapScreenScrollScript::FitMapToPage() {
  if (!Map) return;
  const Ref<Object> parent = Map->GetObject().Parent();
  const Ref<Widget> page = parent ? parent->Get<Widget>() : Ref<Widget>();
  const Ref<Widget> map = Map->GetObject().Get<Widget>();
  if (!page || !map || map->Width() <= 0 || map->Height() <= 0) return;
  const Vec2 room = page->Size() - Vec2(MapSideRoom, 0);
  const float scale = std::min(room.x / map->Width(), room.y / map->Height());
  Map->GetObject().SetLocalScale(std::clamp(scale, MinMapScale, MaxMapScale));
}

// Puts the element back to its resting state and hides it, then hands it to a delayed transition.
// The slide is registered through StartPageSlide so that StopPageSlides can end it when the page
// is built again.
void MapScreenScrollScript::SlideIn(const Ref<Object>& element, float delay, bool fromRight) {
  if (!element) return;
  ResetElement(element);
  element->SetActive(false);
  StartPageSlide(element, fromRight ? Manager().CustomTransitionLeftFromRight(element, delay)
                                    : Manager().CustomTransitionRightFromLeft(element, delay));
}

// The event buttons and the country enter from the side that matches the direction of paging,
// while the barn button always enters from the left. Which parts take part depends on how far the
// tutorial has got, and the barn button stays away from a locked region.
void MapScreenScrollScript::SlideButtonsIn(bool isLocked) {
  const bool fromRight = _isForward;
  if (FTUEManager::IsTrainingButtonActive()) {
    SlideIn(TrainingButton, StakesDelay, fromRight);
    SlideIn(ChampionsButton, ChampionshipDelay, fromRight);
  }
  SlideIn(CircuitRaceButton, CircuitDelay, fromRight);
  if (FTUEManager::IsBarnButtonActive() && !isLocked) SlideIn(BarnButton, BarnDelay, false);
  if (FTUEManager::IsMajorEventButtonActive()) {
    if (Map) SlideIn(Ref<Object>(&Map->GetObject()), 0, fromRight);
    SetActive(BouncyArrow, false);
  } else if (BouncyArrow && !BouncyArrow->IsActive()) {
    BouncyArrow->SetActive(true);
    Tweens::MoveLocalX(BouncyArrow, BouncyArrowX, BouncyArrowTime)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
}

void MapScreenScrollScript::UpdateEventButtons(bool isLocked) {
  UpdateCountedButton(CircuitRaceButton, RaceType::RACE_CIRCUIT, "CircuitRaceImage", isLocked);
  UpdateCountedButton(MajorEventButton, RaceType::RACE_MAJOR, "MajorRaceImage", isLocked);
  UpdateStakesButton(isLocked);
  UpdateChampionshipButton(isLocked);
}

// Shared by the circuit and major buttons, which have the same child objects. The check and lock
// are cleared first because the same button serves every region and still shows the last page's
// state. Completion is tested last, so a finished event type shows its check in place of the
// count.
void MapScreenScrollScript::UpdateCountedButton(const Ref<Object>& button,
                                                std::string_view raceType, std::string_view icon,
                                                bool isLocked) {
  const Ref<Object> countHolder = ChildOf(button, "CountHolder");
  if (!countHolder) return;
  RegionDataManager& regions = Regions();
  if (const Ref<Object> typeIcon = button->Find("EventTypeIcon")) {
    if (const Ref<Sprite> sprite = typeIcon->Get<Sprite>()) sprite->SetSprite(icon);
  }
  if (const Ref<Object> count = countHolder->Find("CountLabel")) {
    if (const Ref<Label> label = count->Get<Label>()) {
      label->SetText(regions.GetFriendlyCountStringForMissionProgress(raceType, Viewed()));
    }
  }
  const Ref<Object> lockDisplay = ChildOf(button, "LockDisplay");
  SetChildActive(lockDisplay, "check", false);
  SetChildActive(lockDisplay, "lock", false);
  SetActive(lockDisplay, isLocked);
  SetChildActive(lockDisplay, "lock", isLocked);
  countHolder->SetActive(!isLocked);
  if (regions.IsEventTypeComplete(raceType, Viewed())) {
    SetActive(lockDisplay, true);
    SetChildActive(lockDisplay, "check", true);
    countHolder->SetActive(false);
  }
}

void MapScreenScrollScript::UpdateStakesButton(bool isLocked) {
  if (TrainingButton) {
    if (const Ref<Object> typeIcon = TrainingButton->Find("EventTypeIcon")) {
      if (const Ref<Sprite> sprite = typeIcon->Get<Sprite>())
        sprite->SetSprite("OnlineStakesImage");
    }
    const Ref<Object> lockDisplay = ChildOf(TrainingButton, "LockDisplay");
    SetChildActive(lockDisplay, "lock", false);
    SetActive(lockDisplay, isLocked);
    SetChildActive(lockDisplay, "lock", isLocked);
  }
  CheckForOnlineStakesHelperPoppit();
}

// Differs from the counted buttons in two ways: the championship can be locked inside an open
// region, and the check appears only when it is not locked. A region that is itself locked always
// locks its championship.
void MapScreenScrollScript::UpdateChampionshipButton(bool isLocked) {
  const Ref<Object> countHolder = ChildOf(ChampionsButton, "CountHolder");
  if (!countHolder) return;
  RegionDataManager& regions = Regions();
  const int viewed = Viewed();
  if (const Ref<Object> typeIcon = ChampionsButton->Find("EventTypeIcon")) {
    if (const Ref<Sprite> sprite = typeIcon->Get<Sprite>()) sprite->SetSprite("ChampionShipImage");
  }
  if (const Ref<Object> count = countHolder->Find("CountLabel")) {
    if (const Ref<Label> label = count->Get<Label>()) {
      label->SetText(
          regions.GetFriendlyCountStringForMissionProgress(RaceType::RACE_CHAMPIONSHIP, viewed));
    }
  }
  if (ChampionButtonFlag) ChampionButtonFlag->SetSprite(FlagSprite(viewed));
  const Ref<Object> lockDisplay = ChildOf(ChampionsButton, "LockDisplay");
  SetChildActive(lockDisplay, "check", false);
  const bool isChampionshipLocked = isLocked || !regions.IsChampionshipUnlockedInRegion(viewed);
  SetActive(lockDisplay, isChampionshipLocked);
  SetChildActive(lockDisplay, "lock", isChampionshipLocked);
  countHolder->SetActive(!isChampionshipLocked);
  if (!isChampionshipLocked && regions.IsEventTypeComplete(RaceType::RACE_CHAMPIONSHIP, viewed)) {
    SetActive(lockDisplay, true);
    SetChildActive(lockDisplay, "check", true);
    countHolder->SetActive(false);
  }
}

// A hint at the stakes races when the horse lacks an upgrade that the player cannot pay for.
void MapScreenScrollScript::CheckForOnlineStakesHelperPoppit() {
  // Hidden first, so each early return below leaves the hint off. It also means that a hint
  // switched off to make room for the requirements bubble gets a new chance when the buttons are
  // next updated.
  SetActive(OnlineStakesPoppit, false);
  const std::shared_ptr<Mission> circuit = Regions().GetCurAmateurMission(Viewed());
  if (!circuit || !UpgradeManager::Instance) return;
  if (TimedUpgradeManager::Instance && TimedUpgradeManager::Instance->AreAnyUpgradesInProgress()) {
    return;
  }
  const std::optional<std::string_view> attribute = MapPagePrompts::FirstLackingAttribute(*circuit);
  if (!attribute) return;
  const Upgrade* upgrade = UpgradeManager::Instance->GetAnyAvailableUpgradeForAttribute(*attribute);
  // The cost is raised to at least 0 before the cast, since a negative int would turn into a huge
  // unsigned number and the upgrade would look too dear for anyone. With 500 in cash, a cost of
  // 800 shows the hint and a cost of 500 does not.
  if (upgrade && UserDataManager::Instance->userData->cash() <
                     static_cast<uint32_t>(std::max(upgrade->cost_cash, 0))) {
    SetActive(OnlineStakesPoppit, true);
  }
}

// Picks the race that a fresh page opens with: the circuit race, or the stakes race once the
// circuit is complete. Input is shut here and reopened by UpdateEventInfoPane or, when the panel
// slides, by OnEventInfoPaneArrived.
void MapScreenScrollScript::SelectButtonOnScreenInit() {
  _allowInput = false;
  RegionDataManager& regions = Regions();
  if (regions.IsEventTypeComplete(RaceType::RACE_CIRCUIT, Viewed())) {
    DoButtonHighlight(TrainingButton, true);
    UserDataManager::Instance->activeMission = regions.GetCurTrainingMission(Viewed());
  } else {
    UserDataManager::Instance->activeMission = regions.GetCurAmateurMission(Viewed());
  }
  UpdateEventInfoPane(_hasLevelContainerAnimatedOnce);
}

// The common path of the event buttons. Input is shut before the panel starts to move, so a second
// click cannot change activeMission while the panel for the first is still sliding in.
void MapScreenScrollScript::SelectEvent(const Ref<Object>& button, std::string_view /*raceType*/,
                                        std::shared_ptr<Mission> mission) {
  AudioManager::ButtonSound();
  _allowInput = false;
  DoButtonHighlight(button, true);
  UserDataManager::Instance->activeMission = std::move(mission);
  UpdateEventInfoPane(true);
}

// A click does nothing while input is shut or once the circuit is complete. The major and
// championship handlers follow the same rule with their own race type.
void MapScreenScrollScript::OnAmateurEventClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_CIRCUIT, Viewed())) return;
  SelectEvent(CircuitRaceButton, RaceType::RACE_CIRCUIT, Regions().GetCurAmateurMission(Viewed()));
}

void MapScreenScrollScript::OnMajorEventClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_MAJOR, Viewed())) return;
  // The page's major button is the one that the country map puts on the current city.
  const Ref<Object> button = Map && Map->MajorButon ? Map->MajorButon : MajorEventButton;
  SelectEvent(button, RaceType::RACE_MAJOR, Regions().GetCurMajorMission(Viewed()));
}

// Stakes races: the hint leads to the stakes screen, where every tier's race can be had.
void MapScreenScrollScript::OnStakesHintClicked() {
  if (!_allowInput || !ScreenManager::Instance) return;
  AudioManager::ButtonSound();
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_ONLINESTAKES,
                                               ScreenTweens::TWEEN_LEFT);
}

// Unlike the other event buttons this one has no test for completion, so the stakes race can still
// be picked when the rest of the region is done.
void MapScreenScrollScript::OnTrainingClicked() {
  if (!_allowInput) return;
  SelectEvent(TrainingButton, RaceType::RACE_ONLINESTAKES,
              Regions().GetCurTrainingMission(Viewed()));
}

void MapScreenScrollScript::OnChampionsButtonClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_CHAMPIONSHIP, Viewed())) return;
  SelectEvent(ChampionsButton, RaceType::RACE_CHAMPIONSHIP,
              Regions().GetCurChampionshipMission(Viewed()));
}

// Moves the one shared animated highlight onto the button if userClicked is set, and switches the
// plain highlight in either case. Every button's highlights are cleared before the chosen one is
// lit, so at most one of them stays marked.
void MapScreenScrollScript::DoButtonHighlight(const Ref<Object>& button, bool userClicked) {
  if (userClicked && AnimatedHighlight && button) {
    // The highlight takes over the new parent's space, so its position and scale have to be reset.
    // Without that it would keep the offset it had under the button before.
    AnimatedHighlight->SetParent(button, /*keepWorldTransform=*/false);
    AnimatedHighlight->SetLocalPosition(Vec3(0));
    AnimatedHighlight->SetLocalScale(1);
    // Its sparkle sits on the chosen button's upper right corner, whatever the button's size.
    const Ref<Widget> widget = button->Get<Widget>();
    if (const Ref<Object> sparkle = AnimatedHighlight->Find("Sparkle"); sparkle && widget) {
      const Rect rect = widget->LocalRect();
      sparkle->SetLocalPosition({rect.max.x - SparkleInset, rect.max.y - SparkleInset, 0});
    }
  }
  const Ref<Object> major = Map && Map->MajorButon ? Map->MajorButon : MajorEventButton;
  for (const Ref<Object>& each :
       {CircuitRaceButton, major, TrainingButton, ChampionsButton, BarnButton}) {
    SetChildActive(each, "HighlightOne", false);
    SetChildActive(each, "HighlightTwo", false);
  }
  SetChildActive(button, "HighlightOne", true);
}

// The race panel

void MapScreenScrollScript::UpdateEventInfoPane(bool animateIn) {
  const bool isLocked = IsViewedRegionLocked();
  SetActive(EventLockPanel, isLocked);
  SetActive(EventLockPanelIcon, isLocked);
  SetActive(SilkUnlock, false);
  HideRequirementsPopup();
  SetActive(EventInfoPane, false);

  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  // Without a mission the panel stays hidden, but input has to open again here, because the
  // callers have shut it and no slide will follow to do so.
  if (!mission) {
    _allowInput = true;
    return;
  }
  RegionDataManager& regions = Regions();
  const int viewed = Viewed();
  const bool isChampionship = mission->type == RaceType::RACE_CHAMPIONSHIP;
  if (isChampionship) {
    if (MapHeader) MapHeader->SetFlag(viewed);
    if (regions.IsLastEvent(RaceType::RACE_CHAMPIONSHIP, viewed)) {
      SetActive(SilkUnlock, true);
      if (SilkUnlockFlag) SilkUnlockFlag->SetSprite(FlagSprite(viewed));
      SetText(SilkUnlockLabel,
              iLoc::T("REWARD") + LocalizedString::Verbatim(": ") + iLoc::T("JOCKEY SILK"));
    }
  }
  if (MapHeader) MapHeader->SetImage(mission->type);
  LocalizedString description =
      regions.GetFriendlyCountStringForMissionProgress(mission->type, viewed);
  const bool isChampionshipLocked = isChampionship && IsCurrentChampionshipLocked();
  // The region may be open while its championship is not, so the lock panel set from the region
  // above is switched on here as well.
  if (isChampionshipLocked) {
    SetActive(EventLockPanel, true);
    SetActive(EventLockPanelIcon, true);
  }

  if (WeatherSprite) {
    WeatherSprite->SetSprite(RaceType::WeatherSpriteName(mission->weather));
  }
  SetText(RaceTypeLabel,
          (mission->length == RaceType::RaceLength::SPRINT ? iLoc::T("raceLengthQuarterMile")
                                                           : iLoc::T("raceLengthFull"))
              .ToUpper());

  // Adds the name of the race to the progress count. The key is built from the region and the
  // race's index: region 3 with index 1 gives "t3major1_name". In a locked region, or without an
  // adult horse, index 1 is used.
  if (mission->type == RaceType::RACE_MAJOR) {
    const std::shared_ptr<Horse> horse = ViewedTierHorse();
    const int major =
        IsAdult(horse) && !isLocked ? regions.GetCurrentMajorMissionIndex(regions.CUR_REGION) : 1;
    description = description + LocalizedString::Verbatim(" - ") +
                  iLoc::T(fmt::format("t{}major{}_name", viewed, major)).ToUpper();
  }
  SetText(EventDescriptionLabel, description);
  SetText(EventHeaderLabel, iLoc::T(mission->type).ToUpper());
  SetReward(*mission, isLocked, isChampionshipLocked);
  UpdateReqIcons();

  // When the panel slides, input stays shut until OnEventInfoPaneArrived. When it does not, the
  // steps of the arrival are done directly below: input opens, the arrows return to full strength
  // and the requirements bubble is considered.
  if (animateIn) {
    if (!_hasLevelContainerAnimatedOnce && PageChanger) {
      if (const Ref<Anchor> anchor = PageChanger->GetObject().Get<Anchor>()) anchor->Release();
    }
    // With no panel to slide there would be no completion call, so the arrival is run directly and
    // input does not stay shut.
    if (!EventInfoPane) return OnEventInfoPaneArrived();
    ResetElement(EventInfoPane);
    // The anchor lets go of the panel for the length of the slide, and OnEventInfoPaneArrived
    // gives it back. A change that ends the slide early has to restore it too.
    if (const Ref<Anchor> anchor = EventInfoPane->Get<Anchor>()) anchor->Release();
    StartRoutine(Manager().CustomTransitionUpFromBottom(
        EventInfoPane, 0, {this, [this] { OnEventInfoPaneArrived(); }}));
    return;
  }
  SetActive(EventInfoPane, true);
  // The icons are filled a second time shortly after the panel is shown. The screen may have been
  // hidden by then, hence the test before the update.
  CallLater(IconRefreshDelay, [this] {
    if (GetObject().IsActiveInHierarchy()) UpdateReqIcons();
  });
  _allowInput = true;
  SetArrowsAlpha(1);
  if (!IsViewedRegionLocked()) CheckForRequirementsPopup();
}

// Ends the animated path of UpdateEventInfoPane. The requirements bubble has to wait for this
// moment, because PlaceRequirementsPopup does nothing while the panel is still moving.
void MapScreenScrollScript::OnEventInfoPaneArrived() {
  _allowInput = true;
  SetArrowsAlpha(1);
  if (!IsViewedRegionLocked()) CheckForRequirementsPopup();
  if (EventInfoPane) {
    if (const Ref<Anchor> anchor = EventInfoPane->Get<Anchor>()) anchor->Restore();
  }
}

// The cases are tested in order, and the first that fits decides the text. A locked region hides
// every amount, a stakes race shows ten times its reward, and a reward of 0 shows nothing. A
// stakes reward of 1500 reads "Win up to 15,000", while another race with 1500 reads as a reward
// of "1,500".
void MapScreenScrollScript::SetReward(const Mission& mission, bool isLocked,
                                      bool isChampionshipLocked) {
  if (!EventRewardAmountLabel) return;
  const uint32_t reward = mission.reward;
  if (isLocked) {
    EventRewardAmountLabel->SetText("???");
    return;
  }
  if (mission.type == RaceType::RACE_ONLINESTAKES) {
    const uint32_t upTo = 10u * reward;
    EventRewardAmountLabel->SetText(
        iLoc::T("Win up to") + LocalizedString::Verbatim(" " + NumberFormat::Format(upTo, "#,0")));
    return;
  }
  if (reward == 0) {
    EventRewardAmountLabel->SetText("");
    return;
  }
  const std::string amount = isChampionshipLocked ? "???" : NumberFormat::Format(reward, "#,###");
  EventRewardAmountLabel->SetText(iLoc::T("REWARD") + LocalizedString::Verbatim(":  " + amount));
}

// Fills the four requirement icons, the horse's line and the warning on the upgrade button. The
// warning is worked out from the icons, so _eventUpgradeMaxState starts at NORMAL on each run and
// is raised as they are set.
void MapScreenScrollScript::UpdateReqIcons() {
  _eventUpgradeMaxState = UpgradeState::NORMAL;
  const int viewed = Viewed();
  const std::shared_ptr<Horse> horse = RequirementsHorse();
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const bool isLocked = IsViewedRegionLocked();
  const std::array<Ref<ReqIconScript>, 4> icons = {ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04};
  // The other branch dereferences both the horse and the mission, so ShowsNeutralRequirements has
  // to answer true whenever either of them is null.
  if (ShowsNeutralRequirements(horse, mission.get())) {
    for (const Ref<ReqIconScript>& icon : icons) {
      if (!icon) continue;
      icon->GetObject().SetActive(true);
      icon->SetData("???", "", "");
      icon->SetNormal();
    }
  } else {
    // The two lists and the icons are matched by index, so the order of attributes has to be the
    // same in all three.
    const auto has = Attributes(*horse);
    const auto required = Requirements(*mission);
    for (size_t i = 0; i < icons.size(); ++i) {
      if (!icons[i]) continue;
      const RequirementState state =
          SetIconStatus(*icons[i], has[i], required[i], "", /*showsTarget=*/true);
      // Keeps the most serious state: Required always wins, and Advised counts only while nothing
      // worse has been seen. Advised, Required, Advised therefore ends as REQUIRED.
      if (state == RequirementState::Required) {
        _eventUpgradeMaxState = UpgradeState::REQUIRED;
      } else if (state == RequirementState::Advised &&
                 _eventUpgradeMaxState == UpgradeState::NORMAL) {
        _eventUpgradeMaxState = UpgradeState::RECCOMENDED;
      }
    }
  }

  if (isLocked) {
    SetText(HorseNameLabel, iLoc::T("TIERLOCKED"));
    if (HorseIcon) HorseIcon->SetLockedHorse();
  } else if (IsAdult(horse)) {
    // A horse of the special tier is shown without a tier number. Another horse below the viewed
    // region gets its tier marked once more at the end: one of tier 3 on page 4 has " ** TIER 3
    // **" added to its line.
    const bool isSpecial = horse->tier() == RegionDataManager::SPECIAL_REGIONS[0];
    const LocalizedString name = LocalizedString::Verbatim(horse->name()).ToUpper();
    const LocalizedString breed = iLoc::T(horse->breed()).ToUpper();
    LocalizedString line =
        isSpecial
            ? name + LocalizedString::Verbatim("  |  ") + breed
            : name + LocalizedString::Verbatim(fmt::format("  |  TIER {} ", horse->tier())) + breed;
    if (horse->tier() < viewed) {
      line = line + LocalizedString::Verbatim(fmt::format(" ** TIER {} **", horse->tier()));
    }
    SetText(HorseNameLabel, line);
    if (HorseIcon) HorseIcon->SetHorseIcon(horse);
  } else {
    SetText(HorseNameLabel, LocalizedString::Verbatim("???"));
    if (HorseIcon) HorseIcon->SetLockedHorse();
  }
  if (HorseStats) HorseStats->SetData(horse, viewed, mission);

  if (UpgradeButtonIcon) {
    const bool isWarned = _eventUpgradeMaxState != UpgradeState::NORMAL;
    UpgradeButtonIcon->GetObject().SetActive(isWarned);
    if (isWarned) {
      UpgradeButtonIcon->SetSprite(_eventUpgradeMaxState == UpgradeState::REQUIRED ? "v2_error"
                                                                                   : "v2_warning");
    }
  }
}
// Moves the bubble over its icon, lets PlaceRequirementsPopup shift it aside, and then grows it.
// The scale is set to 1 first, so that the bubble is measured at full size and not at whatever an
// earlier animation left. Without an icon it grows where it stands.
void MapScreenScrollScript::ShowRequirementsPopup(const Ref<ReqIconScript>& icon) {
  if (!RequirementsPopup) return;
  RequirementsPopup->SetLocalScale(1);
  if (icon) {
    // From the height of the layout, however high it stood the last time.
    if (!_requirementsPopupHeight) _requirementsPopupHeight = RequirementsPopup->LocalPosition().y;
    const Vec3 local = RequirementsPopup->LocalPosition();
    // Only the height is put back here, because the sideways position is taken from the icon just
    // below. Without this step each showing would start from the lift or drop of the one before.
    RequirementsPopup->SetLocalPosition({local.x, *_requirementsPopupHeight, local.z});
    const Vec3 at = RequirementsPopup->Position();
    const Vec3 iconAt = icon->GetObject().Position();
    RequirementsPopup->SetPosition({iconAt.x, at.y, at.z});
    PlaceRequirementsPopup(icon);
    // The tip stays on the icon when the bubble has moved aside.
    if (const Ref<Object> tip = RequirementsPopup->Find("Tip")) {
      const Vec3 tipAt = tip->LocalPosition();
      tip->SetLocalPosition({RequirementsPopup->ToLocal(iconAt).x, tipAt.y, tipAt.z});
    }
  }
  GrowPopup(RequirementsPopup);
}

// The bubbles over the page

Ref<Object> MapScreenScrollScript::Page() const {
  return Map ? Map->GetObject().Parent() : Ref<Object>();
}

// Adds up the local positions from the page to this object, which gives the offset between the two
// spaces. The container's own slide is taken out, so with the container 300 to the right the
// result is the same as at rest. Scales are not considered on the way.
Vec2 MapScreenScrollScript::PageOriginAtRest() const {
  Vec2 origin{0};
  for (Ref<Object> step = Page(); step && step != &GetObject(); step = step->Parent()) {
    origin += Vec2(step->LocalPosition());
  }
  // The container slides sideways when the page turns, and rests at 0.
  if (SlidingContainer) origin.x -= SlidingContainer->LocalPosition().x;
  return origin;
}

// Collects the rectangles of the active cities' names and markers in the page's space, each grown
// by CityMargin on every side. Names and markers are kept apart because callers give names more
// weight. The result is a snapshot and has to be taken again after the names have moved.
MapScreenScrollScript::CityRects MapScreenScrollScript::CityParts() const {
  CityRects rects;
  const Ref<Object> page = Page();
  // The country may be about to slide in, and is off until it does.
  if (!Map || !page || !FTUEManager::IsMajorEventButtonActive()) return rects;
  const Vec2 margin(CityMargin);
  const auto add = [&](std::vector<Rect>& to, const Ref<Widget>& part, const Object& city) {
    if (!part || !part->GetObject().IsActive()) return;
    const Rect rect = MapBubbles::FullSizeRectIn(*part, city, *page);
    to.push_back({rect.min - margin, rect.max + margin});
  };
  for (const Ref<MapMajorCity>& city : Map->Cities) {
    if (!city || !city->GetObject().IsActive()) continue;
    add(rects.names, city->NamePlate, city->GetObject());
    add(rects.markers, city->icon, city->GetObject());
    // The country map may have put the major button on a city, and then the button counts as part
    // of that city's marker.
    if (MajorEventButton && MajorEventButton->IsUnder(city->GetObject())) {
      add(rects.markers, MajorEventButton->Get<Widget>(), city->GetObject());
    }
  }
  return rects;
}

// Lists the vertical moves that keep the hint's centre beside the stakes button, at least
// BubbleTipInset from its top and bottom. The list starts with no move and goes outwards. For a
// button from 0 to 100 the range is 24 to 76, so a centre at 70 gives 0, 4, -4, -8, -12 and so on
// down to -44. A hint that is not beside the button gets an empty list and stays put.
std::vector<Vec2> MapScreenScrollScript::StakesHintShifts() const {
  const Ref<Object> page = Page();
  if (!OnlineStakesPoppit || !page || !TrainingButton) return {};
  const Ref<Widget> hint = OnlineStakesPoppit->Get<Widget>();
  const Ref<Widget> button = TrainingButton->Get<Widget>();
  if (!hint || !button) return {};
  // The button slides in sideways; its height is already its own.
  const Rect buttonRect = button->RectIn(*page);
  const float centre = hint->RectIn(*page).Centre().y;
  const float low = buttonRect.min.y + BubbleTipInset;
  const float high = buttonRect.max.y - BubbleTipInset;
  if (low > high || centre < low || centre > high) return {};
  std::vector<Vec2> shifts;
  // Counted in whole steps: a float that is added up can stop short or stall.
  for (int count = 0;; ++count) {
    const float step = static_cast<float>(count) * BubbleStep;
    if (!(centre - step >= low || centre + step <= high)) break;
    if (centre + step <= high) shifts.emplace_back(0, step);
    if (step > 0 && centre - step >= low) shifts.emplace_back(0, -step);
  }
  return shifts;
}

// Chooses among the allowed shifts by what each would cover of the city names and markers, then
// asks the map to keep names clear of the chosen place. The widget is used without a test because
// StakesHintShifts returns an empty list when the hint has none.
void MapScreenScrollScript::PlaceStakesHint() {
  const Ref<Object> page = Page();
  if (!OnlineStakesPoppit || !OnlineStakesPoppit->IsActive() || !page) return;
  const std::vector<Vec2> shifts = StakesHintShifts();
  if (shifts.empty()) return;
  const Rect hintRect = OnlineStakesPoppit->Get<Widget>()->RectIn(*page);
  const CityRects cities = CityParts();
  const Vec2 shift = MapBubbles::LeastCoveringShift(hintRect, shifts, cities.names, cities.markers);
  OnlineStakesPoppit->SetLocalPosition(OnlineStakesPoppit->LocalPosition() + Vec3(shift, 0));
  KeepCityNamesClearOf({{hintRect.min + shift, hintRect.max + shift}});
}

// Turns the bubbles from the page's space into the map's own, which is shifted and scaled. With
// the map at x 20 and a scale of 0.8, an edge at 120 becomes (120 - 20) / 0.8 = 125. A scale of 0
// has no inverse, so nothing is passed on then.
void MapScreenScrollScript::KeepCityNamesClearOf(const std::vector<Rect>& bubbles) {
  if (!Map) return;
  const Object& map = Map->GetObject();
  const Vec2 at(map.LocalPosition());
  const Vec2 scale(map.LocalScale());
  if (scale.x == 0 || scale.y == 0) return;
  std::vector<Rect> areas;
  areas.reserve(bubbles.size());
  for (const Rect& bubble : bubbles)
    areas.push_back({(bubble.min - at) / scale, (bubble.max - at) / scale});
  Map->KeepNamesClearOf(std::move(areas));
}

// Finds a place for the bubble near its icon in three stages: list the shifts that are allowed,
// choose among them with the hint in place, and if that fails switch the hint off and choose
// again. All rectangles are brought into the page's space at rest, so the result holds even while
// the page is still sliding.
void MapScreenScrollScript::PlaceRequirementsPopup(const Ref<ReqIconScript>& icon) {
  const Ref<Object> page = Page();
  const Ref<Widget> popup = RequirementsPopup->Get<Widget>();
  const Ref<Widget> pageWidget = page ? page->Get<Widget>() : Ref<Widget>();
  if (!icon || !popup || !pageWidget) return;
  // The panel places its bubble again once it has come to rest.
  if (EventInfoPane && Tweens::IsTweening(EventInfoPane)) return;
  // In the page's space, at rest.
  const Vec2 origin = PageOriginAtRest();
  const Rect screenRect = popup->RectIn(GetObject());
  const Rect rect{screenRect.min - origin, screenRect.max - origin};
  // Between the event buttons at both sides of the page.
  const Rect pageRect = pageWidget->LocalRect();
  // Half of MapSideRoom is kept free on each side. A page from -688 to 688 leaves the bubble the
  // stretch from -400 to 400.
  const float left = pageRect.min.x + MapSideRoom / 2;
  const float right = pageRect.max.x - MapSideRoom / 2;
  // The tip stays on the icon, so the bubble may move aside only until the tip is BubbleTipInset
  // from its corner. A bubble 200 wide can move by up to 100 - 24 = 76.
  const float reach = rect.Size().x / 2 - BubbleTipInset;
  // Heights are listed from the nearest outwards, up before down: 0, 8, -8, 16, -16 and so on to
  // 48 and -48. After that only the larger drop limit still allows -56 and -64. The shifts below
  // take over this order, so small changes of height come first.
  std::vector<float> heights{0};
  const float highest = std::max(RequirementsMaxLift, RequirementsMaxDrop);
  for (int count = 1; static_cast<float>(count) * RequirementsHeightStep <= highest; ++count) {
    const float step = static_cast<float>(count) * RequirementsHeightStep;
    if (step <= RequirementsMaxLift) heights.push_back(step);
    if (step <= RequirementsMaxDrop) heights.push_back(-step);
  }
  std::vector<Vec2> shifts;
  for (const float height : heights) {
    for (int count = 0; static_cast<float>(count) * BubbleStep <= reach; ++count) {
      const float step = static_cast<float>(count) * BubbleStep;
      for (const float dx : {step, -step}) {
        if (dx == -step && step == 0) continue;
        if (rect.min.x + dx >= left && rect.max.x + dx <= right) shifts.emplace_back(dx, height);
      }
    }
  }
  // When no listed shift fits between the two limits, for instance because the bubble is wider
  // than the room, it stays centred on its icon.
  if (shifts.empty()) shifts.emplace_back(0, 0);

  const CityRects cities = CityParts();
  // The cities' markers and the words of the panel's header.
  std::vector<Rect> lesser = cities.markers;
  for (const Ref<Widget>& part :
       std::initializer_list<Ref<Widget>>{EventHeaderLabel, EventDescriptionLabel, WeatherSprite,
                                          RaceTypeLabel, EventRewardAmountLabel}) {
    if (!part || !part->GetObject().IsActive()) continue;
    const Rect shown = part->RectIn(GetObject());
    lesser.push_back({shown.min - origin, shown.max - origin});
  }

  // Clear of the names where they stand if it can be; else the names move aside from the bubbles
  // where they can, so the bubble covers as little as it can of them, of the markers and of the
  // header. It never covers the hint, and the names never make room by slipping under the panel.
  std::vector<Rect> lesserAndNames = lesser;
  lesserAndNames.insert(lesserAndNames.end(), cities.names.begin(), cities.names.end());
  std::optional<Rect> panel;
  if (EventInfoPane && EventInfoPane->IsActive()) {
    if (const Ref<Widget> pane = EventInfoPane->Get<Widget>()) {
      const Rect shown = pane->RectIn(GetObject());
      panel = Rect{shown.min - origin, shown.max - origin};
    }
  }
  // Tries to place the bubble and answers whether everything stayed in sight. It has side effects
  // even when it answers false: the bubble stays where it was last tried, and the names stay
  // arranged for that place.
  const auto place = [&](bool besideHint) {
    std::vector<Rect> hint;
    if (besideHint) {
      const Rect shown = OnlineStakesPoppit->Get<Widget>()->RectIn(*page);
      hint.push_back({shown.min - Vec2(BubbleGap), shown.max + Vec2(BubbleGap)});
    }
    // Taken once per call, so every try starts from the same point and the shifts do not add up.
    const Vec3 at = RequirementsPopup->LocalPosition();
    // Puts the bubble there, lets the names make room, and answers whether the two bubbles then
    // leave each other and every name in sight.
    const auto tryShift = [&](Vec2 shift) {
      RequirementsPopup->SetLocalPosition(at + Vec3(shift, 0));
      std::vector<Rect> bubbles{{rect.min + shift, rect.max + shift}};
      if (besideHint) bubbles.push_back(OnlineStakesPoppit->Get<Widget>()->RectIn(*page));
      std::vector<Rect> keptClear = bubbles;
      if (panel) keptClear.push_back(*panel);
      KeepCityNamesClearOf(keptClear);
      // The names are read again because KeepCityNamesClearOf has just given the map new areas to
      // avoid. The cities list taken earlier tells only where they stood before.
      const std::vector<Rect> names = CityParts().names;
      return MapBubbles::CoveredArea(bubbles.front(), hint) == 0 &&
             std::ranges::all_of(bubbles, [&](const Rect& bubble) {
               return MapBubbles::CoveredArea(bubble, names) == 0;
             });
    };
    std::vector<Rect> hintAndNames = hint;
    hintAndNames.insert(hintAndNames.end(), cities.names.begin(), cities.names.end());
    Vec2 shift = MapBubbles::LeastCoveringShift(rect, shifts, hintAndNames, lesser);
    // If even the best place covers a name or the hint, names no longer count as things to avoid
    // at all costs. They join the markers and header words, and only the hint keeps its rank.
    if (MapBubbles::CoveredArea({rect.min + shift, rect.max + shift}, hintAndNames) > 0) {
      shift = MapBubbles::LeastCoveringShift(rect, shifts, hint, lesserAndNames);
    }
    if (tryShift(shift)) return true;
    if (!besideHint) return false;
    // Where the names stand now tells little of where they could go: beside the hint, each place
    // that leaves the hint clear is tried, in the order of preference, with the names making room.
    for (const Vec2 other : shifts) {
      if (other == shift) continue;
      if (MapBubbles::CoveredArea({rect.min + other, rect.max + other}, hint) > 0) continue;
      if (tryShift(other)) return true;
    }
    return false;
  };
  const Vec3 home = RequirementsPopup->LocalPosition();
  const bool hasHint =
      OnlineStakesPoppit && OnlineStakesPoppit->IsActive() && OnlineStakesPoppit->Get<Widget>();
  // Without a hint there is nothing left to give up, so the place found is kept whether or not it
  // covers something.
  if (place(hasHint) || !hasHint) return;
  // No room for both: the hint gives way.
  SetActive(OnlineStakesPoppit, false);
  // The failed tries have left the bubble at the last shift. It has to go back before the second
  // call, which measures its shifts from the bubble's current position while rect still describes
  // the original one.
  RequirementsPopup->SetLocalPosition(home);
  place(false);
}

// The upgrade's name is itself a key and is translated before it goes into the sentence. Awake
// hands this function to InitCareerMap.
LocalizedString MapScreenScrollScript::UpgradeHintBody(const std::string& upgradeName) {
  return iLoc::T("upgradeAvailablePrompt", {"upgrade", iLoc::T(upgradeName)});
}

void MapScreenScrollScript::OnBackgroundClicked() { Logger.Debug("OnBackgroundClicked()"); }
// Paging

float MapScreenScrollScript::PageDistance() const {
  // A wide screen shows more than the design's width; the page leaves it whole.
  return std::max(PageSlideDistance, UiRoot::ScreenSize().x);
}

// Slides the page out and changes the page only when the slide is complete, so the old page is
// still shown on its way out. Going forward moves the container left. Any earlier tween on the
// container is killed first, so two cannot pull it different ways.
void MapScreenScrollScript::SlidePage(bool forward) {
  if (!SlidingContainer) return;
  if (const Ref<Anchor> anchor = SlidingContainer->Get<Anchor>()) anchor->Release();
  Tweens::Kill(SlidingContainer);
  Tweens::MoveLocalX(SlidingContainer, forward ? -PageDistance() : PageDistance(), ArrowSlideTime)
      .OnComplete(this, [this, forward] {
        if (!PageChanger) return;
        forward ? PageChanger->IncrementPage() : PageChanger->DecrementPage();
      });
  _allowInput = false;
}

void MapScreenScrollScript::OnNextPageClicked() {
  if (!_allowInput || _isDragging) return;
  SlidePage(true);
}

void MapScreenScrollScript::OnPrevPageClicked() {
  if (!_allowInput || _isDragging) return;
  SlidePage(false);
}

// While a drag is on, the container follows the pointer from where the touch began. Past
// DragPageThreshold to the right the previous page comes, and to the left the next. Both flags are
// cleared then, so one drag turns one page; below the threshold the drag simply goes on.
void MapScreenScrollScript::Update() {
  if (!_isDragging || !_allowInput || !SlidingContainer) return;
  const float x = UiRoot::ToUnits(Input::PointerPosition()).x - _origTouchPos.x;
  SlidingContainer->SetLocalPosition({x, 0, 0});
  if (x > DragPageThreshold) {
    Tweens::MoveLocalX(SlidingContainer, PageDistance(), DragSlideTime);
    if (PageChanger) PageChanger->DecrementPage();
  } else if (x < -DragPageThreshold) {
    Tweens::MoveLocalX(SlidingContainer, -PageDistance(), DragSlideTime);
    if (PageChanger) PageChanger->IncrementPage();
  } else {
    return;
  }
  _allowInput = false;
  _isDragging = false;
}

void MapScreenScrollScript::HandleOnPageChanged(int idx) {
  RegionDataManager& regions = Regions();
  // Saved before the change below, as the direction is worked out from the old and new page.
  const int old = regions.CUR_VIEWING_REGION;
  regions.ChangeCurViewingRegion(idx);
  constexpr int Last = RegionDataManager::MAX_REGIONS;
  // Pages wrap round, so the two ends are special cases: from the last page to page 1 counts as
  // forward, and from page 1 to the last as backward, though the plain comparison would say the
  // opposite. Otherwise 2 to 3 is forward and 3 to 2 is backward.
  _isForward = (old == Last && idx == 1) ? true : (old == 1 && idx == Last) ? false : old < idx;
  // The container still stands where the slide left it, so it is reset before ScreenInit builds
  // the new page in it.
  ResetSlidingContainer(SlidingContainer);
  SetArrowsAlpha(ArrowDimmedAlpha);
  ScreenInit(false);
}

// Other buttons

void MapScreenScrollScript::OnNewRegionUnlocked() {
  Helpers::CheckForRegionUnlock();
  if (Regions().IsRegionDefeated(Viewed())) SlidePage(true);
}

// Race entry

bool MapScreenScrollScript::HasRatingsGoodEnoughForMission(const Mission& mission) const {
  return RaceEntryChecks::HasRatingsGoodEnoughForMission(mission);
}

bool MapScreenScrollScript::IsMissionLockedDueToUpgradeLevel(const Mission& mission) const {
  return RaceEntryChecks::IsMissionLockedDueToUpgradeLevel(mission);
}
