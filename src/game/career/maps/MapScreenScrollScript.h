// The career map: one page per tier, with the country and its cities, the event buttons, the barn
// and the race panel of the chosen race with its Play button. Paging slides the page off sideways
// and builds the next tier's; each build asks the page's questions (a tier won, a foal, the
// championship, energy, an upgrade). Play runs the race entry checks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/career/maps/CareerMapScreen.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/LocalizedString.h"

class CountryMap;
class PageDotComponent;
class MapHeaderImage;
class ReqIconScript;
class HorseAppearanceIcon;
class HorseStatsModule;
class Horse;
class Mission;

class MapScreenScrollScript : public CareerMapScreen {
 public:
  enum class UpgradeState { NORMAL = 0, RECCOMENDED = 1, REQUIRED = 2 };

  static void Describe(Schema<MapScreenScrollScript>& schema);
  static inline Wendrel::Logger Logger{"QMV"};

  // The narrowest distance by which a page slides off.
  static constexpr float PageSlideDistance = 1136;

  // Taps bound in the layout.
  void OnAmateurEventClicked();
  void OnMajorEventClicked();
  void OnTrainingClicked();
  // Opens the stakes screen.
  void OnStakesHintClicked();
  void OnChampionsButtonClicked();
  void OnNextPageClicked();
  void OnPrevPageClicked();
  void OnBackgroundClicked();

  // The target of the tier-won popup's button.
  void OnNewRegionUnlocked();

  bool HasRatingsGoodEnoughForMission(const Mission& mission) const;
  bool IsMissionLockedDueToUpgradeLevel(const Mission& mission) const;

  // Builds the page of the viewed region.
  void ScreenInit(bool skipAnimation) override;
  // The upgrade hint's text for an upgrade of that name.
  static LocalizedString UpgradeHintBody(const std::string& upgradeName);

  UpgradeState GetUpgradeState() const { return _eventUpgradeMaxState; }

  Ref<Object> CircuitRaceButton;
  Ref<Object> MajorEventButton;
  Ref<Object> TrainingButton;  // Online stakes.
  Ref<Object> ChampionsButton;
  Ref<Object> PlayButton;
  Ref<Object> BouncyArrow;
  Ref<Object> OnlineStakesPoppit;
  Ref<CountryMap> Map;
  Ref<PageDotComponent> PageChanger;
  Ref<Object> LevelContainer;
  Ref<Object> AnimatedHighlight;
  Ref<Object> EventInfoPane;
  Ref<Object> EventLockPanel;
  Ref<Object> EventLockPanelIcon;
  Ref<MapHeaderImage> MapHeader;
  Ref<Label> EventHeaderLabel;
  Ref<Label> EventDescriptionLabel;
  Ref<Label> EventRewardAmountLabel;
  Ref<Sprite> WeatherSprite;
  Ref<Label> RaceTypeLabel;
  Ref<Object> SilkUnlock;
  Ref<Sprite> SilkUnlockFlag;
  Ref<Label> SilkUnlockLabel;
  Ref<Label> HorseNameLabel;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<HorseStatsModule> HorseStats;
  Ref<Sprite> UpgradeButtonIcon;
  Ref<Sprite> ChampionButtonFlag;
  // Kept for the layouts; this screen does not use them.
  Ref<Object> MyHorseReqIcon;
  Ref<Object> RequirementReqIcon;
  Ref<Object> Compare;
  Ref<Object> Check;
  Ref<Object> BottomBacking;
  Ref<Object> DefaultHeader;
  Ref<Object> Major1Header;
  Ref<Object> Major2Header;
  Ref<Object> Major3Header;
  Ref<Object> MapButtonCenteringTransform;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnPageChanged(int idx);
  Routine CheckPlayButtonState();

  // The page
  void UpdateEventButtons(bool isLocked);
  void UpdateCountedButton(const Ref<Object>& button, std::string_view raceType,
                           std::string_view icon, bool isLocked);
  void UpdateStakesButton(bool isLocked);
  void UpdateChampionshipButton(bool isLocked);
  void CheckForOnlineStakesHelperPoppit();
  void FitMapToPage();
  void SlideButtonsIn(bool isLocked);
  void SlideIn(const Ref<Object>& element, float delay, bool fromRight);
  void SelectButtonOnScreenInit();
  void SelectEvent(const Ref<Object>& button, std::string_view raceType,
                   std::shared_ptr<Mission> mission);
  void DoButtonHighlight(const Ref<Object>& button, bool userClicked);

  // The race panel
  void UpdateEventInfoPane(bool animateIn);
  void OnEventInfoPaneArrived();
  void SetReward(const Mission& mission, bool isLocked, bool isChampionshipLocked);
  void UpdateReqIcons();
  void ShowRequirementsPopup(const Ref<ReqIconScript>& icon) override;

  // The bubbles over the page. Both stand where they leave the country's cities readable.
  // The page that the country lies on, whose space the bubbles are placed in.
  Ref<Object> Page() const;
  // Where the page's origin lies in the screen's space once the page has come to rest.
  Vec2 PageOriginAtRest() const;
  // In the page's space, at the size that they grow to: the cities' names, which a bubble must
  // leave readable, and their markers with the major race's pin, which it should.
  struct CityRects {
    std::vector<Rect> names;
    std::vector<Rect> markers;
  };
  CityRects CityParts() const;
  // Up or down beside the stakes button, as far as its tip still meets the button.
  void PlaceStakesHint();
  // The hint's moves that keep its tip on the button, the nearest first.
  std::vector<Vec2> StakesHintShifts() const;
  // Has the country place its cities' names clear of the bubbles, given in the page's space.
  void KeepCityNamesClearOf(const std::vector<Rect>& bubbles);
  // Aside over its icon, as far as its tip still meets the icon, or a little higher or lower,
  // where it keeps clear of the panel header's words if it can. Where it cannot leave both the
  // cities' names and the stakes hint in sight, the hint gives way and waits for the next page.
  void PlaceRequirementsPopup(const Ref<ReqIconScript>& icon);
  std::optional<float> _requirementsPopupHeight;

  Ref<Object> DefaultPlayButton() const override { return PlayButton; }

  // Paging
  void SlidePage(bool forward);
  float PageDistance() const;

  bool _isForward = true;
  bool _hasLevelContainerAnimatedOnce = false;
  UpgradeState _eventUpgradeMaxState = UpgradeState::NORMAL;
};
