/*
 * Builds the page of the tier in CUR_VIEWING_REGION, lets the player pick one of its races and
 * fills the race panel for it. ScreenInit hides the page's parts, slides the buttons in and starts
 * FinishPageBuild, which picks a race after a settling delay; a tap on a race button reaches the
 * same UpdateEventInfoPane through SelectEvent. The chosen race travels in UserDataManager's
 * activeMission, which must be set before the panel is filled. Arrows and drags ask PageChanger
 * for another page, and its event comes back to HandleOnPageChanged, which switches the region and
 * builds again. _allowInput blocks taps while a page or panel moves, so a path that clears it must
 * lead to one that sets it.
 */
#include "game/career/maps/MapScreenScript.h"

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
#include "game/career/maps/MapHeaderImage.h"
#include "game/career/maps/PageDotComponent.h"
#include "game/career/maps/ReqIconScript.h"
#include "game/career/maps/SelectionRing.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

using namespace CareerMap;
using LifeStage = Horse::LifeStage;
using Background = BackgroundManager::Backgrounds;

constexpr float IconRefreshDelay = 0.1f;
constexpr float HighlightGrowTime = 0.2f;
// In seconds, and longer than the largest slide delay below (BarnDelay, 0.75), so the last button
// has begun to slide before a race is selected and popups are asked for.
constexpr float PageSettleTime = 1;
constexpr float BottomBackingDelay = 0.35f;
constexpr float LevelContainerDelay = 0.35f;
constexpr float CompleteIconAlpha = 0.33f;
constexpr float UnlitCrownAlpha = 0.2f;

// When each part of a page slides in.
constexpr float TrackDelay = 0.15f;
constexpr float MajorDelay = 0.25f;
constexpr float StakesDelay = 0.35f;
constexpr float CircuitDelay = 0.45f;
constexpr float ChampionshipDelay = 0.55f;
constexpr float BarnDelay = 0.75f;

// The arrow swings between its place in the layout and this local x, taking BouncyArrowTime for
// each way.
constexpr float BouncyArrowX = -470;
constexpr float BouncyArrowTime = 0.75f;

// The requirement icons by their objects' names, with what each stands for.
struct RequirementIcon {
  // Must match the object's name in the layout exactly, since FindRequirementIcon compares whole
  // strings.
  std::string_view objectName;
  std::string_view promptKey;
  std::string_view labelKey;
  // A pointer to member, so that the popup's sentence and its boxes read the same field of
  // whichever mission is active.
  float Mission::*requirement;
  // Index into the array that Attributes gives for a horse; it has to name the same attribute as
  // `requirement`.
  int attribute;  // 0 to 3.
};
// For example, "2_Acceleration" compares Attributes(horse)[1] with the mission's req_attr2: the
// index counts from 0, the field from 1.
constexpr std::array<RequirementIcon, 4> RequirementIcons{{
    {"1_Speed", "promptSpeed", "SPEED", &Mission::req_attr1, 0},
    {"2_Acceleration", "promptAccel", "ACCEL", &Mission::req_attr2, 1},
    {"3_Stamina", "promptStamina", "STAMINA", &Mission::req_attr3, 2},
    {"4_Finish", "promptFinish", "FINISH", &Mission::req_attr4, 3},
}};

// Null for an unknown name, which callers must test before they use the entry.
const RequirementIcon* FindRequirementIcon(std::string_view objectName) {
  for (const RequirementIcon& icon : RequirementIcons) {
    if (icon.objectName == objectName) return &icon;
  }
  return nullptr;
}

RegionDataManager& Regions() { return *RegionDataManager::Instance; }
ScreenManager& Manager() { return *ScreenManager::Instance; }
// The tier whose page is shown, which paging changes. CUR_REGION is a separate value that paging
// leaves alone, so the two differ whenever the player looks at another tier.
int Viewed() { return Regions().CUR_VIEWING_REGION; }

void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

// A null object, a missing child and a child without a sprite all give an empty ref, so callers
// need only test the result.
Ref<Sprite> SpriteBelow(const Ref<Object>& object, std::string_view path) {
  if (!object) return {};
  const Ref<Object> child = object->FindBelow(path);
  return child ? child->Get<Sprite>() : Ref<Sprite>();
}

Ref<Label> LabelBelow(const Ref<Object>& object, std::string_view path) {
  if (!object) return {};
  const Ref<Object> child = object->FindBelow(path);
  return child ? child->Get<Label>() : Ref<Label>();
}

// Goes from region to country to the localised name, and puts it in capitals after the
// translation, not before.
LocalizedString CountryName(int region) {
  return iLoc::T(WDCountry::NameOf(WDCountry::GetCountryFromRegion(region))).ToUpper();
}

}  // namespace

COMPONENT(MapScreenScript) {
  schema.Extends<CareerMapScreen>();
  FIELDS(AmateurEventButton, MajorEventButton, TrainingButton, ChampionsButton, PageChanger,
         LevelContainer, EventInfoPane, EventLockPanel, MapHeader, EventIcon, EventPanelFlag,
         EventHeaderLabel, EventDescriptionLabel, EventRewardAmountLabel, WeatherSprite, SilkUnlock,
         SilkUnlockFlag, HorseNameLabel, TierHorseDescriptor, HorseIcon, ChampionButtonFlag,
         TrackBG, Ring);
  // A layout may leave these out, so code that uses them has to cope with an empty ref.
  OPTIONAL_FIELDS(BouncyArrow, MyHorseReqIcon, RequirementReqIcon, Check, ChampionsCrown1,
                  ChampionsCrown2, ChampionsCrown3, ChampionsCrown4, BottomBacking,
                  MapButtonCenteringTransform);
  HANDLERS(OnAmateurEventClicked, OnMajorEventClicked, OnTrainingClicked, OnChampionsButtonClicked,
           OnNextPageClicked, OnPrevPageClicked, OnBackgroundClicked, OnNewRegionUnlocked);
}

// Life

void MapScreenScript::Awake() {
  InitCareerMap(RaceEntryChecks::Rules::ClassicMap(), &MapScreenScript::UpgradeHintBody);
  // Off at first because SlideButtonsIn takes an inactive arrow to mean that its endless tween has
  // yet to be started.
  SetActive(BouncyArrow, false);
}

void MapScreenScript::Start() {
  RegionDataManager& regions = Regions();
  // After the race season the current region is the season's own, which has no page: the map
  // falls back on the highest open tier, as the scrolling map does.
  if (regions.CUR_REGION > RegionDataManager::MAX_REGIONS) {
    regions.CUR_REGION = regions.GetMaxRegionUnlocked();
  }
  // Must come before ScreenInit, as the page's content is looked up by the viewed region.
  regions.ChangeCurViewingRegion(regions.CUR_REGION);
  ScreenInit(false);
  // Subscribed after the first build, so that a page event raised while ScreenInit sets the
  // pager's index can't start a second build.
  PageDotComponent::OnPageChanged.Subscribe(this, &MapScreenScript::HandleOnPageChanged);
  if (BottomBacking) {
    BottomBacking->SetActive(false);
    StartRoutine(Manager().CustomTransitionUpFromBottom(BottomBacking, BottomBackingDelay));
  }
  if (MapButtonCenteringTransform && EventInfoPane) {
    const Ref<Widget> pane = EventInfoPane->Get<Widget>();
    const float paneWidth = pane ? pane->Width() : 0;
    // Half of the width that the race panel leaves free: with a screen 1000 units wide and a panel
    // of 300, x becomes 350. A pane without a widget counts as width 0.
    MapButtonCenteringTransform->SetLocalX((ScreenManager::GetUIScreenSize().x - paneWidth) * 0.5f);
  }
}

void MapScreenScript::OnDestroy() { EndCareerMap(); }

// The page

void MapScreenScript::ScreenInit(bool skipAnimation) {
  const bool isLocked = IsViewedRegionLocked();
  UpdateEventButtons(isLocked);
  // The quick path leaves the parts where they are. It selects the circuit race through the tap
  // handler, so nothing is selected while input is blocked or when the circuit is complete, but
  // the popup checks still run.
  if (skipAnimation) {
    OnAmateurEventClicked();
    DoPopupChecks(false);
    return;
  }

  // Slides still running from the last page have to end before the parts are reset and hidden, or
  // they would go on moving the same objects.
  StopPageSlides();
  ResetElement(EventInfoPane);
  Manager().SetBackgroundVisibility(true, Background::NORMAL);
  Manager().ResetLastScreen(Screens::SCREEN_MAINMENU);
  if (!AmateurEventButton) return;

  // Everything starts hidden, and SlideButtonsIn brings back only what the tutorial has opened.
  // The info pane and the lock panel stay off until UpdateEventInfoPane decides on them.
  for (const Ref<Object>& part :
       {AmateurEventButton, MajorEventButton, TrainingButton, ChampionsButton, EventInfoPane,
        BarnButton, RequirementsPopup, TrackBG, EventLockPanel}) {
    SetActive(part, false);
  }
  if (PageChanger) PageChanger->SetPageIndex(Viewed(), true);
  // Hidden until its one entrance in FinishPageBuild; later pages leave it in place.
  if (LevelContainer && !_hasLevelContainerAnimatedOnce) LevelContainer->SetActive(false);
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->DoHUDUpdate();
  }
  // The circuit button is highlighted at once, before any race is active. SelectButtonOnScreenInit
  // moves the highlight later if the circuit turns out to be complete.
  DoButtonHighlight(AmateurEventButton, true);
  SlideButtonsIn(isLocked);

  // A new page stops the earlier one's settling, so that only the page on screen selects a race.
  _pageBuild.Stop();
  _pageBuild = StartRoutine(FinishPageBuild());
}

// The second half of a page build, run once the buttons have had time to arrive. It selects the
// race first, then asks the popup questions, and only at the end opens input and brightens the
// arrows.
Routine MapScreenScript::FinishPageBuild() {
  co_await Seconds(PageSettleTime);
  // The screen may have been hidden during the wait; then no race is selected and no popup appears
  // over another screen.
  if (!GetObject().IsActiveInHierarchy()) co_return;
  SelectButtonOnScreenInit();
  DoPopupChecks(false);
  // Runs after SelectButtonOnScreenInit, which reads the same flag: on the build that first shows
  // the level container the race panel appears in place, and on later builds it slides in.
  if (FTUEManager::IsRegionSelectorActive() && !_hasLevelContainerAnimatedOnce && LevelContainer) {
    _hasLevelContainerAnimatedOnce = true;
    ResetElement(LevelContainer);
    StartRoutine(Manager().CustomTransitionUpFromBottom(LevelContainer, LevelContainerDelay));
  }
  _allowInput = true;
  SetArrowsAlpha(1);
}

// Resets the element before hiding it, so that an element caught halfway by the last page starts
// from its proper place. The transition is started as a page slide, the kind that ScreenInit stops
// on the next build.
void MapScreenScript::SlideIn(const Ref<Object>& element, float delay) {
  if (!element) return;
  ResetElement(element);
  element->SetActive(false);
  StartPageSlide(element, Manager().CustomTransitionRightFromLeft(element, delay));
}

void MapScreenScript::SlideButtonsIn(bool isLocked) {
  SlideIn(TrackBG, TrackDelay);
  if (FTUEManager::IsMajorEventButtonActive()) {
    SlideIn(MajorEventButton, MajorDelay);
    // Once the major races are open the arrow has done its work and is turned off.
    SetActive(BouncyArrow, false);
  } else if (BouncyArrow && !BouncyArrow->IsActive()) {
    // The arrow is started only when inactive. The tween loops forever, so without that test each
    // page change would add another tween to the same object.
    BouncyArrow->SetActive(true);
    Tweens::MoveLocalX(BouncyArrow, BouncyArrowX, BouncyArrowTime)
        .SetEase(Ease::InSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  if (FTUEManager::IsTrainingButtonActive()) {
    SlideIn(TrainingButton, StakesDelay);
    SlideIn(ChampionsButton, ChampionshipDelay);
  }
  // A locked tier shows no barn button, even when the tutorial has opened the barn.
  if (FTUEManager::IsBarnButtonActive() && !isLocked) SlideIn(BarnButton, BarnDelay);
  SlideIn(AmateurEventButton, CircuitDelay);
}

void MapScreenScript::UpdateEventButtons(bool isLocked) {
  UpdateRaceButton(AmateurEventButton, RaceType::RACE_CIRCUIT, "runningHorse", isLocked);
  UpdateRaceButton(MajorEventButton, RaceType::RACE_MAJOR, "crown", isLocked);
  UpdateRaceButton(TrainingButton, RaceType::RACE_ONLINESTAKES, "stopWatch", isLocked);
  UpdateChampionshipButton(isLocked);
}

// Fills one plate for the viewed tier: progress text, type icon or lock, and completion. A button
// without a CountLabel is left untouched; finding the label also proves that `button` isn't null
// for the lines below.
void MapScreenScript::UpdateRaceButton(const Ref<Object>& button, std::string_view raceType,
                                       std::string_view icon, bool isLocked) {
  const Ref<Label> count = LabelBelow(button, "CountLabel");
  if (!count) return;
  const LocalizedString progress =
      Regions().GetFriendlyCountStringForMissionProgress(raceType, Viewed());
  count->SetText(progress);
  // The stakes races never end, so their plate has nothing to count unless the tier is locked.
  SetActive(button->Find("Count"), !progress.ToString().empty());
  const Ref<Sprite> typeIcon = SpriteBelow(button, "EventTypeIcon");
  if (typeIcon) typeIcon->SetSprite(isLocked ? "lockSmall" : icon);
  SetIsButtonComplete(button, raceType, typeIcon);
}

void MapScreenScript::UpdateChampionshipButton(bool isLocked) {
  const Ref<Label> count = LabelBelow(ChampionsButton, "CountLabel");
  if (!count) return;
  RegionDataManager& regions = Regions();
  const int viewed = Viewed();
  count->SetText(
      regions.GetFriendlyCountStringForMissionProgress(RaceType::RACE_CHAMPIONSHIP, viewed));
  SetText(
      LabelBelow(ChampionsButton, "ButtonLabel"),
      CountryName(viewed) + LocalizedString::Verbatim("\n") + iLoc::T("Championship").ToUpper());
  const Ref<Sprite> typeIcon = SpriteBelow(ChampionsButton, "EventTypeIcon");
  // Locked either with its whole tier or on its own, while the tier is open but the championship
  // isn't.
  const bool isChampionshipLocked = isLocked || !regions.IsChampionshipUnlockedInRegion(viewed);
  if (typeIcon) typeIcon->GetObject().SetActive(isChampionshipLocked);
  // The crowns show only when the tier is open and the championship still closed: there they count
  // progress in the major races. In a locked tier, or once the championship is open, passing true
  // hides them all.
  if (isChampionshipLocked) {
    SetChampionshipModeLockedStatus(regions.GetCurrentMajorMissionIndex(viewed), isLocked);
  } else {
    SetChampionshipModeLockedStatus(0, true);
  }
  if (ChampionButtonFlag) ChampionButtonFlag->SetSprite(FlagSprite(viewed));
  SetIsButtonComplete(ChampionsButton, RaceType::RACE_CHAMPIONSHIP, typeIcon);
}

void MapScreenScript::SetIsButtonComplete(const Ref<Object>& button, std::string_view raceType,
                                          const Ref<Sprite>& icon) {
  if (!button) return;
  const Ref<Object> check = button->FindBelow("Check");
  const Ref<Button> press = button->Get<Button>();
  // The same buttons serve every tier, so the marks of the last page are cleared first; otherwise
  // a finished tier would leave its button disabled on the next page.
  SetActive(check, false);
  if (icon) icon->SetAlpha(1);
  if (press) press->SetEnabled(true);
  if (Regions().IsEventTypeComplete(raceType, Viewed())) {
    if (press) press->SetEnabled(false);
    SetActive(check, true);
    if (icon) icon->SetAlpha(CompleteIconAlpha);
  }
}

// The index names the major race now due, so the wins are one less: 1 lights none, 3 lights two,
// and 6 gives 5, which is clamped to 3. An index of 0 also lights none.
int MapScreenScript::LitCrowns(int majorIndex) { return std::clamp(majorIndex - 1, 0, 3); }

void MapScreenScript::SetChampionshipModeLockedStatus(int index, bool locked) {
  const std::array<Ref<Sprite>, CrownCount> crowns = {ChampionsCrown1, ChampionsCrown2,
                                                      ChampionsCrown3, ChampionsCrown4};
  const int lit = locked ? 0 : LitCrowns(index);
  for (int i = 0; i < CrownCount; ++i) {
    if (!crowns[i]) continue;
    // Locked crowns are fully transparent, while unlit ones stay faintly visible at 0.2.
    crowns[i]->SetAlpha(locked ? 0 : (i < lit ? 1 : UnlitCrownAlpha));
  }
}

// Picks the race that a fresh page opens with: the next circuit race, or a stakes race when the
// circuit is complete. The ring needs moving only in the second case, because ScreenInit has
// already put it on the circuit button.
void MapScreenScript::SelectButtonOnScreenInit() {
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

// The shared path of the race buttons. Input stays blocked from here until the panel has arrived,
// so a second tap can't swap the mission during the slide; with a null mission UpdateEventInfoPane
// opens input again at once.
void MapScreenScript::SelectEvent(const Ref<Object>& button, std::shared_ptr<Mission> mission) {
  AudioManager::ButtonSound();
  _allowInput = false;
  DoButtonHighlight(button, true);
  UserDataManager::Instance->activeMission = std::move(mission);
  UpdateEventInfoPane(true);
}

void MapScreenScript::OnAmateurEventClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_CIRCUIT, Viewed())) return;
  SelectEvent(AmateurEventButton, Regions().GetCurAmateurMission(Viewed()));
}

void MapScreenScript::OnMajorEventClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_MAJOR, Viewed())) return;
  SelectEvent(MajorEventButton, Regions().GetCurMajorMission(Viewed()));
}

// Has no test for completion, unlike the other three handlers, so this race can be chosen whenever
// input is open.
void MapScreenScript::OnTrainingClicked() {
  if (!_allowInput) return;
  SelectEvent(TrainingButton, Regions().GetCurTrainingMission(Viewed()));
}

void MapScreenScript::OnChampionsButtonClicked() {
  if (!_allowInput || Regions().IsEventTypeComplete(RaceType::RACE_CHAMPIONSHIP, Viewed())) return;
  SelectEvent(ChampionsButton, Regions().GetCurChampionshipMission(Viewed()));
}

void MapScreenScript::DoButtonHighlight(const Ref<Object>& button, bool userClicked) {
  if (userClicked && Ring && button) {
    Ring->ShowRing();
    // There is one ring for all buttons. It becomes a child of the chosen one, and the zero local
    // position centres it there, so it also travels with the button's slide.
    Ring->GetObject().SetParent(button, /*keepWorldTransform=*/false);
    Ring->GetObject().SetLocalPosition(Vec3(0));
  }
  // Every button's highlight is cleared, not just the last one's, so no record of the earlier
  // choice is needed. A null button therefore just clears them.
  for (const Ref<Object>& each :
       {AmateurEventButton, MajorEventButton, TrainingButton, ChampionsButton, BarnButton}) {
    if (!each) continue;
    SetActive(each->Find("HighlightOne"), false);
    SetActive(each->Find("HighlightTwo"), false);
  }
  if (!button) return;
  for (std::string_view name : {"HighlightOne", "HighlightTwo"}) {
    const Ref<Object> highlight = button->Find(name);
    if (!highlight) continue;
    highlight->SetLocalScale(0);
    highlight->SetActive(true);
    Tweens::Scale(highlight, 1, HighlightGrowTime);
  }
}

// The race panel

void MapScreenScript::UpdateEventInfoPane(bool animateIn) {
  // Refills the panel from activeMission. The lock panel, silk, icon and flag are first set back
  // to their plain state, because the steps below only turn on what this race needs.
  RegionDataManager& regions = Regions();
  const int viewed = Viewed();
  const bool isLocked = IsViewedRegionLocked();
  SetActive(EventLockPanel, isLocked);
  SetActive(SilkUnlock, false);

  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  if (mission && mission->type == RaceType::RACE_CHAMPIONSHIP) {
    if (MapHeader) MapHeader->SetFlag(viewed);
    if (regions.IsLastEvent(RaceType::RACE_CHAMPIONSHIP, viewed)) {
      SetActive(SilkUnlock, true);
      if (SilkUnlockFlag) SilkUnlockFlag->SetSprite(FlagSprite(viewed));
    }
  }
  HideRequirementsPopup();
  SetActive(EventInfoPane, false);
  if (EventIcon) EventIcon->GetObject().SetActive(true);
  if (EventPanelFlag) EventPanelFlag->GetObject().SetActive(false);
  // Without a race the pane stays hidden and no slide will report its arrival, so input has to be
  // opened here.
  if (!mission) {
    _allowInput = true;
    return;
  }

  if (MapHeader) MapHeader->SetImage(mission->type);
  SetEventIconFor(*mission, isLocked);
  // Must follow SetEventIconFor, which writes the bare progress into the same label. This replaces
  // it with the progress, a dash and the race's name, whose key looks like "t2major3_name" for
  // tier 2 and index 3.
  if (mission->type == RaceType::RACE_MAJOR && !isLocked && EventDescriptionLabel) {
    const std::string key = fmt::format("t{}major{}_name", viewed,
                                        regions.GetCurrentMajorMissionIndex(regions.CUR_REGION));
    EventDescriptionLabel->SetText(
        regions.GetFriendlyCountStringForMissionProgress(mission->type, viewed) +
        LocalizedString::Verbatim(" - ") + iLoc::T(key).ToUpper());
  }
  SetText(EventHeaderLabel, iLoc::T(mission->type).ToUpper());
  SetReward(*mission, isLocked);
  UpdateReqIcons();

  if (animateIn && EventInfoPane) {
    ResetElement(EventInfoPane);
    // The anchor is let go so that it doesn't hold the pane during the slide;
    // OnEventInfoPaneArrived restores it.
    if (const Ref<Anchor> anchor = EventInfoPane->Get<Anchor>()) anchor->Release();
    StartRoutine(Manager().CustomTransitionLeftFromRight(
        EventInfoPane, 0, {this, [this] { OnEventInfoPaneArrived(); }}));
    return;
  }
  SetActive(EventInfoPane, true);
  // Without a slide there is no arrival step, so the icons are filled once more shortly after the
  // pane becomes active, unless the screen has been hidden by then.
  CallLater(IconRefreshDelay, [this] {
    if (GetObject().IsActiveInHierarchy()) UpdateReqIcons();
  });
  _allowInput = true;
}

// Ends the animated route of UpdateEventInfoPane. The requirements popup is considered only now,
// when the icons have reached the place that the popup lines up with, and not at all in a locked
// tier.
void MapScreenScript::OnEventInfoPaneArrived() {
  if (!IsViewedRegionLocked()) CheckForRequirementsPopup();
  _allowInput = true;
  if (EventInfoPane) {
    if (const Ref<Anchor> anchor = EventInfoPane->Get<Anchor>()) anchor->Restore();
  }
}

// The type's icon, its progress and the weather. A locked page says so, in the words that the
// progress of a locked tier has.
void MapScreenScript::SetEventIconFor(const Mission& mission, bool isLocked) {
  RegionDataManager& regions = Regions();
  const int viewed = Viewed();
  const LocalizedString progress =
      regions.GetFriendlyCountStringForMissionProgress(mission.type, viewed);
  if (WeatherSprite) WeatherSprite->SetSprite(RaceType::WeatherSpriteName(mission.weather));
  SetText(EventDescriptionLabel, progress);
  if (!EventIcon) return;
  if (isLocked) {
    EventIcon->SetSprite("lockSmall");
  } else if (mission.type == RaceType::RACE_CIRCUIT) {
    EventIcon->SetSprite("runningHorse");
  } else if (mission.type == RaceType::RACE_MAJOR) {
    EventIcon->SetSprite("crown");
  } else if (mission.type == RaceType::RACE_ONLINESTAKES) {
    EventIcon->SetSprite("stopWatch");
  } else if (mission.type == RaceType::RACE_CHAMPIONSHIP) {
    // An open championship shows the tier's flag in place of the icon. A closed one in an open
    // tier shows the lock and turns on the lock panel, which the caller had set from the tier's
    // lock alone.
    if (!IsCurrentChampionshipLocked()) {
      EventIcon->GetObject().SetActive(false);
      if (EventPanelFlag) {
        EventPanelFlag->GetObject().SetActive(true);
        EventPanelFlag->SetSprite(FlagSprite(viewed));
      }
    } else {
      EventIcon->SetSprite("lockSmall");
      SetActive(EventLockPanel, true);
    }
  } else {
    EventIcon->SetSprite("runningHorse");
  }
}

void MapScreenScript::SetReward(const Mission& mission, bool isLocked) {
  if (!EventRewardAmountLabel) return;
  if (isLocked || (mission.type == RaceType::RACE_CHAMPIONSHIP && IsCurrentChampionshipLocked())) {
    EventRewardAmountLabel->SetText("???");
    return;
  }
  EventRewardAmountLabel->SetText(
      mission.reward == 0 ? std::string() : NumberFormat::Format(mission.reward, "#,###"));
}

void MapScreenScript::UpdateReqIcons() {
  const int viewed = Viewed();
  const std::shared_ptr<Horse> horse = RequirementsHorse();
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const bool isLocked = IsViewedRegionLocked();
  const std::array<Ref<ReqIconScript>, 4> icons = {ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04};
  // The other branch dereferences both horse and mission, so this test has to answer true when
  // either is null.
  if (ShowsNeutralRequirements(horse, mission.get())) {
    for (const Ref<ReqIconScript>& icon : icons) {
      if (!icon) continue;
      icon->SetData("???", "", "");
      icon->SetRequired();
    }
  } else {
    const auto has = Attributes(*horse);
    const auto required = Requirements(*mission);
    for (size_t i = 0; i < icons.size(); ++i) {
      if (icons[i]) SetIconStatus(*icons[i], has[i], required[i], "", /*showsTarget=*/false);
    }
  }

  if (isLocked) {
    SetText(HorseNameLabel, iLoc::T("TIERLOCKED"));
    SetText(TierHorseDescriptor, "");
    if (HorseIcon) HorseIcon->SetLockedHorse();
  } else if (IsAdult(horse)) {
    std::string name = LocalizedString::Verbatim(horse->name()).ToUpper().ToString();
    std::string descriptor =
        fmt::format("TIER {} {}", horse->tier(), iLoc::T(horse->breed()).ToUpper().ToString());
    // A horse below the viewed tier is marked in its name, and the breed line is emptied: a tier 2
    // horse on the tier 3 page reads "NAME ** TIER 2 **".
    if (horse->tier() < viewed) {
      name += fmt::format(" ** TIER {} **", horse->tier());
      descriptor.clear();
    }
    SetText(HorseNameLabel, name);
    SetText(TierHorseDescriptor, descriptor);
    if (HorseIcon) HorseIcon->SetHorseIcon(horse);
  } else {
    SetText(HorseNameLabel, "???");
    SetText(TierHorseDescriptor, "");
    if (HorseIcon) HorseIcon->SetLockedHorse();
  }
}
// Joins the attribute's prompt, the mission's value and an ending that depends on lockedreqs: a
// firm requirement or mere advice. An icon name outside the table gives an empty text.
LocalizedString MapScreenScript::GetRequirementText(const Object& icon, const Mission& mission) {
  const RequirementIcon* which = FindRequirementIcon(icon.Name());
  if (!which) return {};
  return iLoc::T(which->promptKey) +
         LocalizedString::Verbatim(fmt::format(" {} ", mission.*which->requirement)) +
         iLoc::T(mission.lockedreqs ? "is required." : "is recommended.");
}

void MapScreenScript::ShowRequirementsPopup(const Ref<ReqIconScript>& icon) {
  if (!RequirementsPopup) return;
  if (icon) {
    const Vec3 at = RequirementsPopup->Position();
    // Only x follows the icon; the popup keeps its own height and depth.
    RequirementsPopup->SetPosition({icon->GetObject().Position().x, at.y, at.z});
    const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
    if (mission) {
      SetText(LabelBelow(RequirementsPopup, "Body"),
              GetRequirementText(icon->GetObject(), *mission));
    }
    SetUpBoxes(icon);
  }
  GrowPopup(RequirementsPopup);
}

// The current tier's horse against the requirement: its value, the requirement, and a tick when
// it is enough.
void MapScreenScript::SetUpBoxes(const Ref<ReqIconScript>& icon) {
  const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(Regions().CUR_REGION);
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  SetActive(Check, false);
  const RequirementIcon* which = icon ? FindRequirementIcon(icon->GetObject().Name()) : nullptr;
  if (!which || !horse || !mission) {
    SetActive(Check, true);
    return;
  }
  const float value = Attributes(*horse)[which->attribute];
  const float requirement = mission.get()->*which->requirement;
  const std::string name = iLoc::T(which->labelKey).ToString();
  // The boxes wear the glyph of the icon that they explain.
  const Ref<Sprite> glyph = SpriteBelow(Ref<Object>(&icon->GetObject()), "Glyph");
  for (const Ref<ReqIconScript>& box : {MyHorseReqIcon, RequirementReqIcon}) {
    const Ref<Sprite> boxGlyph =
        box ? SpriteBelow(Ref<Object>(&box->GetObject()), "Glyph") : nullptr;
    // Both glyphs must exist, since the sprite name and the colour are copied from one to the
    // other.
    if (glyph && boxGlyph) {
      boxGlyph->SetSprite(glyph->SpriteName());
      boxGlyph->SetColor(glyph->GetColor());
    }
  }
  if (MyHorseReqIcon) SetIconStatus(*MyHorseReqIcon, value, requirement, name, false);
  if (RequirementReqIcon) {
    // The requirement is passed as its own value too, so this box compares as exactly met,
    // whatever the horse has.
    SetIconStatus(*RequirementReqIcon, requirement, requirement, name, false);
  }
  // Equal is enough: a value of 5 against a requirement of 5 shows the tick.
  SetActive(Check, value >= requirement);
}
void MapScreenScript::OnBackgroundClicked() { HideRequirementsPopup(); }
// The upgrade hint of the page's questions

LocalizedString MapScreenScript::UpgradeHintBody(const std::string& upgradeName) {
  // The upgrade as a sentence names it in each language: "upgradeHint{}", the English whip a crop.
  const LocalizedString shown = iLoc::T("upgradeHint" + upgradeName);
  // The space before the name is added here, while the second part follows the name directly, so
  // its translation must bring any space it needs.
  return iLoc::T("upgradeAvailable_part1") + LocalizedString::Verbatim(" ") + shown +
         iLoc::T("upgradeAvailable_part2");
}

// Paging

void MapScreenScript::OnNextPageClicked() {
  // Input is closed before the page turns and opened again by the build that the page event
  // starts, so quick taps can't skip through several pages.
  if (!_allowInput || _isDragging || !PageChanger) return;
  _allowInput = false;
  PageChanger->IncrementPage();
}

void MapScreenScript::OnPrevPageClicked() {
  if (!_allowInput || _isDragging || !PageChanger) return;
  _allowInput = false;
  PageChanger->DecrementPage();
}

// Moves the container with the pointer, by the distance from where the touch began. Beyond
// DragPageThreshold on either side the page turns: a drag to the right goes to the previous page,
// one to the left to the next. At exactly the threshold it still only follows.
void MapScreenScript::Update() {
  if (!_isDragging || !SlidingContainer) return;
  const float x = UiRoot::ToUnits(Input::PointerPosition()).x - _origTouchPos.x;
  SlidingContainer->SetLocalPosition({x, 0, 0});
  if (x <= DragPageThreshold && x >= -DragPageThreshold) return;
  _allowInput = false;
  // Ends the drag at once, so that the next frame doesn't turn another page while the finger is
  // still down.
  _isDragging = false;
  if (!PageChanger) return;
  x > 0 ? PageChanger->DecrementPage() : PageChanger->IncrementPage();
}

// The region changes first, as ScreenInit builds whatever is viewed. The container goes back to
// its resting place after a drag, and the arrows stay dim until FinishPageBuild restores them.
void MapScreenScript::HandleOnPageChanged(int idx) {
  Regions().ChangeCurViewingRegion(idx);
  ResetSlidingContainer(SlidingContainer);
  SetArrowsAlpha(ArrowDimmedAlpha);
  ScreenInit(false);
}

// Other buttons

void MapScreenScript::OnNewRegionUnlocked() {
  Helpers::CheckForRegionUnlock();
  RegionDataManager& regions = Regions();
  // Moves on only if the viewed tier is defeated. The page is built after this step, so it shows
  // the new state, and the pager's locks are refreshed last.
  if (regions.IsRegionDefeated(Viewed())) regions.NextRegion();
  ScreenInit(false);
  if (PageChanger) PageChanger->UpdateLockIcons();
}
// Tests the ratings alone; a true answer says nothing about the other conditions for entering a
// race.
bool MapScreenScript::CanDoMission(const Mission& mission) const {
  return RaceEntryChecks::HasRatingsGoodEnoughForMission(mission);
}
