// The race season's screen, over the winners' circle. The series view shows the three series of 25
// races with the time left in the season, the tips, the upgrades and a training race; the race view
// of the series under way shows its meter with the mystery boxes that its races earn, and the next
// race with its requirements and the Play button. Play opens an earned box before it races, and
// the race entry runs the shared checks. After a race the screen comes back to the race view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/career/maps/RaceEntryChecks.h"

class CurrencyIcon;
class HorseAppearanceIcon;
class LiveEventCategoryButton;
class Mission;
class ReqIconScript;
struct MysteryBox;
struct Upgrade;

class LiveEventScreenScript : public Component {
 public:
  enum class UpgradeState { NORMAL = 0, RECOMMENDED = 1, REQUIRED = 2 };

  static void Describe(Schema<LiveEventScreenScript>& schema);

  static constexpr int RacesPerSeries = 25;
  static constexpr float PlayDelay = 0.25f;
  static constexpr float UpgradeScreenDelay = 0.3f;
  static constexpr float HeaderInterval = 1;

  // Series view
  void OnLiveEventButton01Clicked();
  void OnLiveEventButton02Clicked();
  void OnLiveEventButton03Clicked();
  void OnAnyLiveEventButtonClicked(const Ref<LiveEventCategoryButton>& button, bool instant);
  void OnGrindClicked(Ref<Object> btn);
  void OnOverviewClicked(Ref<Object> btn);
  void OnUpgradesClicked(Ref<Object> btn);

  // Race view
  void OnPlayButtonClicked(Ref<Object> btn);
  void OnUpgradeButtonClicked(Ref<Object> btn);
  void OnSpeedIconClicked();
  void OnAccelIconClicked();
  void OnStaminaIconClicked();
  void OnFinishIconClicked();
  void OnMysteryBoxPrizeTapped(const std::string& id);
  void OnBackToScreenOnePressed();

  // The race entry, and the targets of its popups' buttons.
  RaceEntryChecks::Outcome TryActiveMission();
  void DoActiveMission();
  void TransitionToGame();
  void OnRefillEnergy();
  void OnEnergyRefillComplete();
  void GoToUpgradeScreen();
  void OnGoToUpgrade();
  // The targets of the page questions' buttons, which this screen keeps but does not ask.
  void DoPopupChecks(bool isDebug);
  void OnNewRegionUnlocked();
  void OnBreedPreviousTierClicked();
  void OnGoToFoalTraining();
  void OnGoToBreeding();

  // None of the race's requirements is above the active horse's attribute.
  static bool CanDoMission(const Mission& mission);
  // The next upgrade for the attribute costs more cash than the player has.
  static bool IsStuckOnUpgrade(std::string_view attr, const Upgrade*& upgrade);
  // The meter's width at a race of the series: none at its first race.
  static int MeterWidthAt(int raceIdx, int meterWidth);

  bool IsInputAllowed() const { return _allowInput; }
  UpgradeState GetUpgradeState() const { return _eventUpgradeMaxState; }
  const std::optional<std::string>& PendingMysteryBoxId() const { return _pendingMysteryBoxId; }
  const std::vector<Ref<Object>>& PlacedMarkers() const { return MysteryBoxList; }

  // Series view
  Ref<Object> ScreenOne;
  Ref<Label> ScreenOneTitle;
  Ref<LiveEventCategoryButton> LiveEventButton01;
  Ref<LiveEventCategoryButton> LiveEventButton02;
  Ref<LiveEventCategoryButton> LiveEventButton03;
  Ref<Object> ButtonBG;
  Ref<Object> Header;
  Ref<Object> ScreenOneBottomArea;

  // Race view
  Ref<Object> ScreenTwo;
  int _meterWidth = 686;
  Ref<Sprite> ProgressMeter;
  Ref<Object> MysteryBoxPrizeMarkerMountTransform;
  Ref<Object> MysteryBoxPrizeMarker;
  Ref<Object> MeterArea;
  Ref<Object> LiveEventPosition2;
  Ref<Label> ScreenTwoTitle;

  // The next race
  Ref<Object> EventInfoPane;
  Ref<Label> EventHeaderLabel;
  Ref<Label> EventDescriptionLabel;
  Ref<Label> EventRewardAmountLabel;
  Ref<CurrencyIcon> CurrencyIconSprite;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<Sprite> WeatherSprite;
  Ref<Label> RaceTypeLabel;
  Ref<ReqIconScript> ReqIcon01;
  Ref<ReqIconScript> ReqIcon02;
  Ref<ReqIconScript> ReqIcon03;
  Ref<ReqIconScript> ReqIcon04;
  Ref<Label> HorseNameLabel;
  Ref<Sprite> UpgradeButtonIcon;
  Ref<Object> RequirementsPopup;

  std::vector<Ref<Sprite>> SpecialFlowerGraphics;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnScreenTransitionIn(std::string_view screenName);
  void ScreenInit();
  void SetupRaceButtonsWithProgress();
  std::vector<Ref<LiveEventCategoryButton>> SeriesButtons() const;
  void SelectActiveMission(bool instant);
  void UpdateEventInfoPane(bool animateIn);
  void UpdateReqIcons();
  void UpdateHorseLabel(const std::shared_ptr<class Horse>& horse);
  void CheckForRequirementsPopup();
  // `attribute` counts from 0, in the icons' order.
  void ShowRequirementsPopup(const Ref<ReqIconScript>& icon, size_t attribute);
  void HideRequirementsPopup();
  void KeepBubbleOverIcon();
  void OnRequirementIconClicked(std::string_view attribute, const Ref<ReqIconScript>& icon,
                                size_t index);
  void PlaceMysteryBoxes();
  void OnMysteryBoxPaid(const MysteryBox& box);
  void UpdateHeader();

  void TransitionToScreenOne();
  void TransitionToScreenOneInstant();
  void TransitionScreenOut();

  RaceEntryChecks _entry{RaceEntryChecks::Rules::RaceSeason(), {}};
  bool _allowInput = false;
  // A race has been paid for and is on its way: an upgrade tap that came before stays unheard.
  bool _isLaunching = false;
  bool _isSubscribedToTransitionIn = false;
  Vec3 _liveEventButtonOneHomeLocalPosition{0};
  Vec3 _liveEventButtonTwoHomeLocalPosition{0};
  Vec3 _liveEventButtonThreeHomeLocalPosition{0};
  Ref<LiveEventCategoryButton> _activeButton;
  Ref<ReqIconScript> _bubbleIcon;
  std::optional<std::string> _pendingMysteryBoxId;
  // The race's box handed out to its popup and not yet paid, held by the popup alone.
  std::weak_ptr<MysteryBox> _boxOut;
  std::string _boxOutId;
  std::vector<Ref<Object>> MysteryBoxList;
  UpgradeState _eventUpgradeMaxState = UpgradeState::NORMAL;
  float _elapsed = 1;
};
