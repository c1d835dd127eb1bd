/*
 * Carries a tap on the map through to a screen change or a race. Taps that need a pause turn
 * _allowInput off and queue a named handler. For a race that handler is TryActiveMission, which
 * turns input back on, lets _entry judge the active mission and, on Launch, hands over to
 * DoActiveMission to pay and queue the loading. The flags _isLeaving and _isLaunching decide
 * whether a queued handler still acts when its time comes. The rest serves the page itself: the
 * requirement icons and their bubble, the slide-ins and the drag. InitCareerMap has to run first,
 * because input stays off until its subscription hears a screen come in.
 */
#include "game/career/maps/CareerMapScreen.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/career/maps/PageDotComponent.h"
#include "game/career/maps/ReqIconScript.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/Upgrade.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/ScreenManager.h"

namespace {

constexpr float PlayDelay = 0.25f;
constexpr float ScreenChangeDelay = 0.25f;
constexpr float UpgradeScreenDelay = 0.3f;
constexpr float PopupGrowTime = 0.25f;
constexpr float DragSpringBackTime = 0.1f;

// The viewed region is read afresh on each call, so a delayed handler sees the page of that
// moment. It is a separate value from CUR_REGION, which the championship lock uses.
int Viewed() { return RegionDataManager::Instance->CUR_VIEWING_REGION; }

void OpenScreen(std::string_view screen, std::string_view tween) {
  ScreenManager::Instance->InitializeNewScreen(screen, tween, /*useDefaultTransitionOut=*/true, {},
                                               /*enableBackButton=*/true);
}

}  // namespace

void CareerMapScreen::Describe(Schema<CareerMapScreen>& schema) {
  FIELDS(SlidingContainer, BarnButton, LeftPagingArrow, RightPagingArrow, ReqIcon01, ReqIcon02,
         ReqIcon03, ReqIcon04);
  OPTIONAL_FIELDS(RequirementsPopup);
  HANDLERS(OnPlayButtonClicked, OnLockPanelClicked, OnBarnClicked, OnUpgradeButtonClicked, OnPress,
           OnDrag, OnRelease, OnSpeedIconClicked, OnAccelIconClicked, OnStaminaIconClicked,
           OnFinishIconClicked);
  // CallLater finds its target by name. TryActiveMission, TransitionToGame, GoToStableScreen and
  // GoToUpgradeScreen are all queued that way, so a rename must change this list and the string in
  // the call together.
  HANDLERS(TryActiveMission, DoActiveMission, TransitionToGame, GoToUpgradeScreen, GoToStableScreen,
           OnRefillEnergy, OnBreedPreviousTierClicked, OnTrainingNeededClicked, OnGoToFoalTraining,
           OnGoToUpgrade, OnGoToBreeding, OnBreedingAvailable);
}

void CareerMapScreen::InitCareerMap(RaceEntryChecks::Rules rules,
                                    MapPagePrompts::HintBody hintBody) {
  // Replaces the placeholder made in the header, which has no object to work with. Popups can only
  // find their way back to this screen's handlers once this has run.
  _entry = RaceEntryChecks(std::move(rules), GetObject());
  _prompts = MapPagePrompts(GetObject(), std::move(hintBody));
  ScreenManager::OnScreenTransitionIn.Subscribe(this, &CareerMapScreen::HandleOnScreenTransitionIn);
  _isSubscribedToTransitionIn = true;
  // Other screens leave through the same event, so the name is compared before the flag is set.
  // This class never clears the flag again.
  ScreenManager::OnScreenTransitionOut.Subscribe(this, [this](std::string_view screen) {
    if (screen == GetObject().Name()) _isLeaving = true;
  });
}

void CareerMapScreen::EndCareerMap() {
  PageDotComponent::OnPageChanged.Unsubscribe(this);
  ScreenManager::OnScreenTransitionOut.Unsubscribe(this);
  // The transition-in handler removes itself when it runs, so a subscription is left only when the
  // screen is destroyed before that.
  if (_isSubscribedToTransitionIn) ScreenManager::OnScreenTransitionIn.Unsubscribe(this);
}

void CareerMapScreen::HandleOnScreenTransitionIn(std::string_view /*screenName*/) {
  // Works once per subscription and ignores the screen's name. The flag below must change with it,
  // since EndCareerMap relies on it.
  ScreenManager::OnScreenTransitionIn.Unsubscribe(this,
                                                  &CareerMapScreen::HandleOnScreenTransitionIn);
  _isSubscribedToTransitionIn = false;
  // The screen leaving for a race it has paid for takes no more taps: the loading screen coming
  // in would otherwise let a tap on the barn replace the race.
  _allowInput = !_isLaunching;
  if (BarnHelpers::Instance) BarnHelpers::Instance->Disable3dCameras();
}

// Race entry

void CareerMapScreen::OnPlayButtonClicked(Ref<Object> btn) {
  if (!_allowInput) return;
  AudioManager::ButtonSound();
  // A tap without a button falls back on the derived map's default. If that is empty too, only the
  // punch is left out and the race entry goes on.
  if (const Ref<Object> pressed = btn ? btn : DefaultPlayButton()) UIUtils::PunchScale(pressed);
  // Closed for the whole delay, so a second tap cannot queue a second TryActiveMission and with it
  // a second payment.
  _allowInput = false;
  CallLater(PlayDelay, "TryActiveMission");
}

void CareerMapScreen::OnLockPanelClicked() {
  if (!_allowInput) return;
  AudioManager::ButtonSound();
  _allowInput = false;
  CallLater(PlayDelay, "TryActiveMission");
}

void CareerMapScreen::TryActiveMission() {
  // A map that slides away pays for no race: it would be gone before the race could start.
  if (_isLeaving || !GetObject().IsActiveInHierarchy()) return;
  // Input comes back before the checks, because any outcome but Launch leaves the player on this
  // map. DoActiveMission closes it again for a launch.
  _allowInput = true;
  const RaceEntryChecks::Outcome outcome =
      _entry.Run(UserDataManager::Instance->activeMission, [this] { ScreenInit(true); });
  if (outcome == RaceEntryChecks::Outcome::Launch) DoActiveMission();
}

void CareerMapScreen::DoActiveMission() {
  // Reads the mission again because this method is also a handler that can be called by name,
  // without TryActiveMission before it. With no mission it returns before anything is paid or
  // closed.
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  if (!mission) return;
  _allowInput = false;
  // Both flags are needed: _allowInput stops new taps, while _isLaunching keeps a later
  // transition-in from turning input on and stops an upgrade change already queued.
  _isLaunching = true;
  RaceEntryChecks::PayAndLock(*mission);
  CallLater(RaceEntryChecks::LaunchDelay, "TransitionToGame");
}

void CareerMapScreen::TransitionToGame() { RaceEntryChecks::TransitionToGame(); }

void CareerMapScreen::OnRefillEnergy() { _entry.OnRefillEnergy(); }

void CareerMapScreen::OnBarnClicked() {
  if (!_allowInput) return;
  AudioManager::ButtonSound();
  UIUtils::PunchScale(BarnButton);
  // An answer of true ends the tap here with input still on and no screen change queued.
  if (_entry.PromptForTierHorse(Viewed())) return;
  _allowInput = false;
  CallLater(ScreenChangeDelay, "GoToStableScreen");
}

void CareerMapScreen::OnUpgradeButtonClicked(Ref<Object> btn) {
  AudioManager::ButtonSound();
  if (btn) UIUtils::PunchScale(btn);
  if (_entry.PromptForTierHorse(Viewed())) return;
  _allowInput = false;
  CallLater(UpgradeScreenDelay, "GoToUpgradeScreen");
}

void CareerMapScreen::GoToUpgradeScreen() {
  // Example: Play at 0 s starts the checks at 0.25 s, and an upgrade tap at 0.1 s comes due at 0.4
  // s. If the checks launched the race, that late call must not replace it.
  if (!_isLaunching) RaceEntryChecks::GoToUpgradeScreen();
}

void CareerMapScreen::OnBreedPreviousTierClicked() {
  RaceEntryChecks::OnBreedPreviousTierClicked();
}

void CareerMapScreen::OnTrainingNeededClicked() { RaceEntryChecks::OnTrainingNeededClicked(); }

// The page's questions and their popups' targets

void CareerMapScreen::DoPopupChecks(bool /*isDebug*/) { _prompts.DoPopupChecks(ViewedTierHorse()); }

void CareerMapScreen::GoToStableScreen() {
  OpenScreen(Screens::SCREEN_MYSTABLE, ScreenTweens::TWEEN_UP);
}

void CareerMapScreen::OnGoToFoalTraining() {
  OpenScreen(Screens::SCREEN_FOALTRAINING, ScreenTweens::TWEEN_LEFT);
}

void CareerMapScreen::OnGoToUpgrade() {
  OpenScreen(Screens::SCREEN_UPGRADES, ScreenTweens::TWEEN_UP);
}

void CareerMapScreen::OnGoToBreeding() { ScreenManager::Instance->ShowHorseBreedingScreen(false); }

void CareerMapScreen::OnBreedingAvailable() {
  ScreenManager::Instance->ShowHorseBreedingScreen(false);
}

// Answers an index into the order shared by Requirements, Attributes and RequirementOrder, or
// nothing when there is no active horse or no shortfall. Example: required 120, 0, 90, 80 against
// 100, 50, 70, 80 skips index 3, as 80 meets 80, and answers 2, as 90 is above 70. The shortfall
// at index 0 is not reached.
std::optional<size_t> CareerMapScreen::PointUpgradesAtLackingRequirement(const Mission& mission) {
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  if (!horse) return {};
  const auto required = CareerMap::Requirements(mission);
  const auto has = CareerMap::Attributes(*horse);
  // The decrement sits in the test because i is unsigned: it runs 3, 2, 1, 0 and stops without
  // wrapping below zero.
  for (size_t i = required.size(); i-- > 0;) {
    if (required[i] <= 0 || required[i] <= has[i]) continue;
    // The link is an extra: without these two managers the index is still answered, so the bubble
    // can open.
    if (UpgradeManager::Instance && Helpers::instance) {
      const std::string_view attribute = CareerMap::RequirementOrder[i];
      const Upgrade* upgrade =
          UpgradeManager::Instance->GetBestAffordableUpgradeForAttribute(attribute);
      // An affordable upgrade comes first, then any available one. If neither exists, the deep
      // link keeps its earlier value.
      if (!upgrade) {
        upgrade = UpgradeManager::Instance->GetAnyAvailableUpgradeForAttribute(attribute);
      }
      if (upgrade) Helpers::instance->upgradeDeepLink = upgrade->name;
    }
    return i;
  }
  return {};
}

// The requirements bubble

void CareerMapScreen::CheckForRequirementsPopup() {
  // Hidden before the early returns, so a bubble from the previous race does not stay when this
  // one has nothing to show.
  HideRequirementsPopup();
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  if (!mission || !horse) return;
  if (mission->type == RaceType::RACE_CHAMPIONSHIP && IsCurrentChampionshipLocked()) return;
  // The position in this array must match the index from PointUpgradesAtLackingRequirement, or the
  // bubble opens at the wrong icon.
  const std::array<Ref<ReqIconScript>, 4> icons = {ReqIcon01, ReqIcon02, ReqIcon03, ReqIcon04};
  if (const std::optional<size_t> lacking = PointUpgradesAtLackingRequirement(*mission)) {
    ShowRequirementsPopup(icons[*lacking]);
  }
}

CareerMapScreen::RequirementState CareerMapScreen::SetIconStatus(ReqIconScript& icon,
                                                                 float userAttr, float reqAttr,
                                                                 std::string_view attrName,
                                                                 bool showsTarget) {
  const std::string value = userAttr > 0 ? NumberFormat::Format(userAttr, "#") : "0";
  icon.SetData(value, attrName, showsTarget ? NumberFormat::Format(reqAttr, "#") : "");
  // Equal values count as met. Example: 100 against 100 is Met, while 100 against 120 is Required
  // if the active mission has lockedreqs and Advised otherwise or with no mission. As the lock is
  // read from the active mission, reqAttr should come from that mission too.
  if (reqAttr <= userAttr) {
    icon.SetNormal();
    return RequirementState::Met;
  }
  const std::shared_ptr<Mission> mission = UserDataManager::Instance->activeMission;
  if (mission && mission->lockedreqs) {
    icon.SetRequired();
    return RequirementState::Required;
  }
  icon.SetRecommended();
  return RequirementState::Advised;
}

void CareerMapScreen::HideRequirementsPopup() {
  if (!GetObject().IsActiveInHierarchy() || !RequirementsPopup) return;
  RequirementsPopup->SetActive(false);
  if (AudioManager::instance) AudioManager::instance->PlayWhooshSound();
}

void CareerMapScreen::OnRequirementIconClicked(std::string_view attribute,
                                               const Ref<ReqIconScript>& icon) {
  // Stored before the bubble opens, so the derived map's ShowRequirementsPopup already finds the
  // attribute there.
  if (Helpers::instance) Helpers::instance->lastRequirement = attribute;
  ShowRequirementsPopup(icon);
}

void CareerMapScreen::OnSpeedIconClicked() { OnRequirementIconClicked(Helpers::ATTR1, ReqIcon01); }
void CareerMapScreen::OnAccelIconClicked() { OnRequirementIconClicked(Helpers::ATTR2, ReqIcon02); }
void CareerMapScreen::OnStaminaIconClicked() {
  OnRequirementIconClicked(Helpers::ATTR3, ReqIcon03);
}
void CareerMapScreen::OnFinishIconClicked() { OnRequirementIconClicked(Helpers::ATTR4, ReqIcon04); }

void CareerMapScreen::SetArrowsAlpha(float alpha) {
  CareerMap::SetAlpha(LeftPagingArrow, alpha);
  CareerMap::SetAlpha(RightPagingArrow, alpha);
}

// The page's slide-ins

void CareerMapScreen::StartPageSlide(const Ref<Object>& element, Routine slide) {
  // The home is taken before the routine starts and only once per element. Taken again in
  // mid-slide, say at x 300 instead of 0, it would make 300 the resting place. Anchored elements
  // are left out, since ResetElement restores them through their anchor.
  if (element && !element->Get<Anchor>()) {
    const auto known = std::ranges::find_if(
        _slideHomes, [&](const auto& home) { return home.first.Get() == element.Get(); });
    if (known == _slideHomes.end()) _slideHomes.emplace_back(element, element->LocalPosition());
  }
  // Drops finished slides so that the list does not grow with each one started.
  std::erase_if(_pageSlides, [](const RoutineHandle& each) { return !each.IsRunning(); });
  _pageSlides.push_back(StartRoutine(std::move(slide)));
}

void CareerMapScreen::StopPageSlides() {
  // Routines stop first, then tweens, and only then is the position set; one still running could
  // move the element off its home again. The homes are kept for the next page.
  for (const RoutineHandle& slide : _pageSlides) slide.Stop();
  _pageSlides.clear();
  for (const auto& [element, home] : _slideHomes) {
    if (!element) continue;
    Tweens::Kill(element);
    element->SetLocalPosition(home);
  }
}

// Dragging

void CareerMapScreen::OnPress() {
  CareerMap::ReleaseAnchor(SlidingContainer);
  // A press during a drag keeps the first starting point. It is stored in UI units, the same as
  // DragPageThreshold.
  if (!_isDragging) {
    const Vec2 at = UiRoot::ToUnits(Input::PointerPosition());
    _origTouchPos = {at.x, at.y, 0};
  }
}

void CareerMapScreen::OnDrag() {
  // Only marks the drag; this class does not move the container here. While input is off no drag
  // begins, so OnRelease has nothing to spring back.
  if (_allowInput) _isDragging = true;
}

void CareerMapScreen::OnRelease() {
  if (_isDragging && SlidingContainer) {
    Tweens::MoveLocalX(SlidingContainer, 0, DragSpringBackTime);
  }
  _isDragging = false;
}

// Lookups

bool CareerMapScreen::IsViewedRegionLocked() const {
  return RegionDataManager::Instance->GetIsRegionLocked(Viewed());
}

bool CareerMapScreen::IsCurrentChampionshipLocked() const {
  RegionDataManager& regions = *RegionDataManager::Instance;
  // Asks about the player's current region, not the viewed one: with region 3 on view and region 2
  // current, the answer is for region 2.
  return !regions.IsChampionshipUnlockedInRegion(regions.CUR_REGION);
}

std::shared_ptr<Horse> CareerMapScreen::RequirementsHorse() const {
  const int viewed = Viewed();
  std::shared_ptr<Horse> horse = ViewedTierHorse();
  if (!horse || horse->tier() != 1 || horse->attr1() != 100 || viewed <= 1) return horse;
  for (int tier = RegionDataManager::MAX_REGIONS; tier >= 2; --tier) {
    std::shared_ptr<Horse> candidate = UserHorseManager::GetHorseByTier(tier);
    if (candidate && candidate->tier() == tier) return candidate;
  }
  return horse;
}

bool CareerMapScreen::ShowsNeutralRequirements(const std::shared_ptr<Horse>& horse,
                                               const Mission* mission) const {
  const bool isChampionshipLocked =
      mission && mission->type == RaceType::RACE_CHAMPIONSHIP && IsCurrentChampionshipLocked();
  // Accepts a null horse or mission and answers true for either, so after false a caller can use
  // both.
  return IsViewedRegionLocked() || !CareerMap::IsAdult(horse) || isChampionshipLocked || !mission;
}

std::shared_ptr<Horse> CareerMapScreen::ViewedTierHorse() const {
  return UserHorseManager::GetHorseByTier(Viewed());
}

namespace CareerMap {

std::array<float, 4> Requirements(const Mission& mission) {
  return {mission.req_attr1, mission.req_attr2, mission.req_attr3, mission.req_attr4};
}

std::array<float, 4> Attributes(const Horse& horse) {
  return {horse.attr1(), horse.attr2(), horse.attr3(), horse.attr4()};
}

bool IsAdult(const std::shared_ptr<Horse>& horse) {
  return horse && horse->lifeStage() == Horse::LifeStage::ADULT;
}

std::string_view FlagSprite(int region) {
  return CountryColorSelector::FlagSprite(WDCountry::GetCountryFromRegion(region));
}

void SetActive(const Ref<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetAlpha(const Ref<Object>& object, float alpha) {
  if (!object) return;
  if (const Ref<Widget> widget = object->Get<Widget>()) widget->SetAlpha(alpha);
}

void ResetElement(const Ref<Object>& element) {
  if (!element) return;
  // The tween goes first, or it would move the element off the restored place. Without an anchor
  // the element stays where the tween left it; StopPageSlides covers those it has recorded.
  Tweens::Kill(element);
  if (const Ref<Anchor> anchor = element->Get<Anchor>()) anchor->Restore();
}

void ResetSlidingContainer(const Ref<Object>& container) {
  if (!container) return;
  Tweens::Kill(container);
  container->SetLocalPosition(Vec3(0));
  // The page inside may have been moved on its own, so the first child is zeroed as well. The
  // anchor is restored last, after the positions are set.
  if (container->ChildCount() > 0) container->Child(0).SetLocalPosition(Vec3(0));
  if (const Ref<Anchor> anchor = container->Get<Anchor>()) anchor->Restore();
}

void GrowPopup(const Ref<Object>& popup) {
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
  // The popup must not be null here, as it is used without a test. An earlier growth is killed
  // before the scale returns to 0, and OutBack passes 1 briefly before settling.
  popup->SetActive(true);
  Tweens::Kill(popup);
  popup->SetLocalScale(0);
  Tweens::Scale(popup, 1, PopupGrowTime).SetEase(Ease::OutBack);
}

void ReleaseAnchor(const Ref<Object>& element) {
  if (!element) return;
  if (const Ref<Anchor> anchor = element->Get<Anchor>()) anchor->Release();
}

}  // namespace CareerMap
