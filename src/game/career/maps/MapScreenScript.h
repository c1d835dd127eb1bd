// The classic career map: a page per tier with its event buttons round a track, a turning ring on
// the chosen one, the pager, and the race panel of the chosen race with its requirements and Play.
// Paging steps straight to the next tier's page. Each page build asks the page's questions, and
// Play runs the race entry checks.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/career/maps/CareerMapScreen.h"
#include "game/foundation/localisation/LocalizedString.h"

class PageDotComponent;
class MapHeaderImage;
class ReqIconScript;
class SelectionRing;
class HorseAppearanceIcon;
class Horse;
class Mission;

class MapScreenScript : public CareerMapScreen {
 public:
  static void Describe(Schema<MapScreenScript>& schema);

  static constexpr int CrownCount = 4;

  // Taps bound in the layout.
  void OnAmateurEventClicked();
  void OnMajorEventClicked();
  void OnTrainingClicked();
  void OnChampionsButtonClicked();
  void OnNextPageClicked();
  void OnPrevPageClicked();
  void OnBackgroundClicked();

  // The target of the tier-won popup's button.
  void OnNewRegionUnlocked();

  bool CanDoMission(const Mission& mission) const;

  void ScreenInit(bool skipAnimation) override;

  // What the requirements popup says of a requirement icon, by its object's name.
  static LocalizedString GetRequirementText(const Object& icon, const Mission& mission);
  // The upgrade hint's text for an upgrade of that name.
  static LocalizedString UpgradeHintBody(const std::string& upgradeName);
  // How many of the championship's crowns are lit for a major progress index (1 to 6).
  static int LitCrowns(int majorIndex);

  Ref<Object> AmateurEventButton;  // Circuit.
  Ref<Object> MajorEventButton;
  Ref<Object> TrainingButton;  // Online stakes.
  Ref<Object> ChampionsButton;
  Ref<Object> BouncyArrow;
  Ref<PageDotComponent> PageChanger;
  Ref<Object> LevelContainer;
  Ref<Object> EventInfoPane;
  Ref<Object> EventLockPanel;
  Ref<MapHeaderImage> MapHeader;
  Ref<Sprite> EventIcon;
  Ref<Sprite> EventPanelFlag;
  Ref<Label> EventHeaderLabel;
  Ref<Label> EventDescriptionLabel;
  Ref<Label> EventRewardAmountLabel;
  Ref<Sprite> WeatherSprite;
  Ref<Object> SilkUnlock;
  Ref<Sprite> SilkUnlockFlag;
  Ref<Label> HorseNameLabel;
  Ref<Label> TierHorseDescriptor;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<ReqIconScript> MyHorseReqIcon;
  Ref<ReqIconScript> RequirementReqIcon;
  Ref<Object> Check;
  Ref<Sprite> ChampionButtonFlag;
  Ref<Sprite> ChampionsCrown1;
  Ref<Sprite> ChampionsCrown2;
  Ref<Sprite> ChampionsCrown3;
  Ref<Sprite> ChampionsCrown4;
  Ref<Object> TrackBG;
  Ref<SelectionRing> Ring;
  Ref<Object> BottomBacking;
  Ref<Object> MapButtonCenteringTransform;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnPageChanged(int idx);
  Routine FinishPageBuild();

  // The page
  void UpdateEventButtons(bool isLocked);
  void UpdateRaceButton(const Ref<Object>& button, std::string_view raceType, std::string_view icon,
                        bool isLocked);
  void UpdateChampionshipButton(bool isLocked);
  void SetIsButtonComplete(const Ref<Object>& button, std::string_view raceType,
                           const Ref<Sprite>& icon);
  void SetChampionshipModeLockedStatus(int index, bool locked);
  void SlideButtonsIn(bool isLocked);
  void SlideIn(const Ref<Object>& element, float delay);
  void SelectButtonOnScreenInit();
  void SelectEvent(const Ref<Object>& button, std::shared_ptr<Mission> mission);
  void DoButtonHighlight(const Ref<Object>& button, bool userClicked);

  // The race panel
  void UpdateEventInfoPane(bool animateIn);
  void OnEventInfoPaneArrived();
  void SetEventIconFor(const Mission& mission, bool isLocked);
  void SetReward(const Mission& mission, bool isLocked);
  void UpdateReqIcons();
  void ShowRequirementsPopup(const Ref<ReqIconScript>& icon) override;
  void SetUpBoxes(const Ref<ReqIconScript>& icon);

  bool _hasLevelContainerAnimatedOnce = false;
  RoutineHandle _pageBuild;
};
