// What the two career maps have in common: the race entry from Play to the loading screen, the
// targets of the entry's and the page's popups, the questions asked at each page build, the start
// of a drag and the requirements bubble's pointing at an upgrade. A map screen derives from it,
// names its entry rules and its upgrade hint, and builds its own page.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Engine.h"
#include "game/career/maps/MapPagePrompts.h"
#include "game/career/maps/RaceEntryChecks.h"
#include "game/data/Helpers.h"

class Horse;
class Mission;
class ReqIconScript;

class CareerMapScreen : public Component {
 public:
  static void Describe(Schema<CareerMapScreen>& schema);

  // A drag further than this, in UI units, turns the page.
  static constexpr float DragPageThreshold = 280;
  static constexpr float ArrowDimmedAlpha = 0.33f;

  // Race entry, bound in the layouts.
  void OnPlayButtonClicked(Ref<Object> btn);
  void OnLockPanelClicked();
  void OnBarnClicked();
  void OnUpgradeButtonClicked(Ref<Object> btn);
  void OnPress();
  void OnDrag();
  // The requirement icons: each names its attribute for the upgrades screen and opens the bubble.
  void OnSpeedIconClicked();
  void OnAccelIconClicked();
  void OnStaminaIconClicked();
  void OnFinishIconClicked();
  // Springs the page back when a drag ends short of turning it.
  void OnRelease();

  // Race entry, and the targets of the popups' buttons.
  void TryActiveMission();
  void DoActiveMission();
  void TransitionToGame();
  void GoToUpgradeScreen();
  void GoToStableScreen();
  void OnRefillEnergy();
  void OnBreedPreviousTierClicked();
  void OnTrainingNeededClicked();
  void OnGoToFoalTraining();
  void OnGoToUpgrade();
  void OnGoToBreeding();
  void OnBreedingAvailable();

  // Builds the page of the viewed region.
  virtual void ScreenInit(bool skipAnimation) = 0;
  void DoPopupChecks(bool isDebug);

  bool IsInputAllowed() const { return _allowInput; }

  // The widget that holds the page and follows a drag.
  Ref<Object> SlidingContainer;
  Ref<Object> BarnButton;
  Ref<Object> LeftPagingArrow;
  Ref<Object> RightPagingArrow;
  // Speed, Acceleration, Stamina and Finish of the race panel.
  Ref<ReqIconScript> ReqIcon01;
  Ref<ReqIconScript> ReqIcon02;
  Ref<ReqIconScript> ReqIcon03;
  Ref<ReqIconScript> ReqIcon04;
  // The in-screen bubble that explains a requirement.
  Ref<Object> RequirementsPopup;

 protected:
  // When the screen is made: its rules, and the wait for its arrival.
  void InitCareerMap(RaceEntryChecks::Rules rules, MapPagePrompts::HintBody hintBody);
  // When it is destroyed.
  void EndCareerMap();
  // The screen has come in: input on, the barn's cameras off.
  void HandleOnScreenTransitionIn(std::string_view screenName);
  // The button that a Play tap without one punches.
  virtual Ref<Object> DefaultPlayButton() const { return {}; }
  // Opens the requirements bubble at the icon.
  virtual void ShowRequirementsPopup(const Ref<ReqIconScript>& icon) = 0;
  // When the race panel has settled: the bubble at the first requirement, from Finish back to
  // Speed, that the active horse lacks.
  void CheckForRequirementsPopup();

  enum class RequirementState { Met, Advised, Required };
  // The horse's value against the requirement: the value, the name unless it is empty, the target
  // when the screen shows one, and the state, which it answers.
  static RequirementState SetIconStatus(ReqIconScript& icon, float userAttr, float reqAttr,
                                        std::string_view attrName, bool showsTarget);
  void HideRequirementsPopup();
  void OnRequirementIconClicked(std::string_view attribute, const Ref<ReqIconScript>& icon);
  void SetArrowsAlpha(float alpha);

  // Of the active horse, from Finish back to Speed: the first requirement above 0 that it lacks,
  // with the deep link of the upgrades screen pointed at the best upgrade for it.
  static std::optional<size_t> PointUpgradesAtLackingRequirement(const Mission& mission);

  // The horse that the requirement icons measure: the viewed tier's, or, where a first tier's
  // horse stands in for a higher tier, the highest tier's own.
  std::shared_ptr<Horse> RequirementsHorse() const;
  // The icons show "???": a locked page, a horse that is not grown, no race, or a championship
  // race while the current tier's championship is locked.
  bool ShowsNeutralRequirements(const std::shared_ptr<Horse>& horse, const Mission* mission) const;

  bool IsViewedRegionLocked() const;
  bool IsCurrentChampionshipLocked() const;
  std::shared_ptr<Horse> ViewedTierHorse() const;

  // Runs the slide-in of an element of the page. A new page stops them all (StopPageSlides), so
  // that nothing of the page before moves or appears on it.
  void StartPageSlide(const Ref<Object>& element, Routine slide);
  // Stops the slide-ins of the page before and puts the elements they moved back at home.
  void StopPageSlides();

  RaceEntryChecks _entry{RaceEntryChecks::Rules::ScrollingMap(), {}};
  MapPagePrompts _prompts{{}, {}};
  bool _allowInput = false;
  // A race has been paid for and is on its way: an upgrade tap that came before stays unheard.
  bool _isLaunching = false;
  bool _isLeaving = false;  // The screen has started to slide away.
  bool _isSubscribedToTransitionIn = false;
  bool _isDragging = false;
  Vec3 _origTouchPos{0};

 private:
  std::vector<RoutineHandle> _pageSlides;
  // Where the slid elements without an anchor rest, taken before their first slide.
  std::vector<std::pair<Ref<Object>, Vec3>> _slideHomes;
};

// Small pieces of both maps' pages.
namespace CareerMap {

inline constexpr std::array<std::string_view, 4> RequirementOrder = {
    Helpers::ATTR1, Helpers::ATTR2, Helpers::ATTR3, Helpers::ATTR4};

std::array<float, 4> Requirements(const Mission& mission);
std::array<float, 4> Attributes(const Horse& horse);
bool IsAdult(const std::shared_ptr<Horse>& horse);
std::string_view FlagSprite(int region);

void SetActive(const Ref<Object>& object, bool active);
void SetAlpha(const Ref<Object>& object, float alpha);
// Puts an anchored element back in its place and stops what moves it, so that a slide that a new
// page cuts short starts again from where it belongs.
void ResetElement(const Ref<Object>& element);
// The sliding container and its page back at rest, anchored to the screen again.
void ResetSlidingContainer(const Ref<Object>& container);
// The requirements bubble opens: grows in from nothing.
void GrowPopup(const Ref<Object>& popup);
// Releases the anchor of the element, when it has one.
void ReleaseAnchor(const Ref<Object>& element);

}  // namespace CareerMap
