// The stable: the player's horses in the barn, one tier at a time. It pages through the tiers and
// turns the barn's camera to each stall, shows the horse's name and race record, leads to its
// looks, its upgrades and breeding, counts the won coats and silks, and fades itself away so that
// the player can turn the horse with a finger.
#pragma once

#include <map>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/Engine.h"
#include "game/data/horses/Horse.h"
#include "game/foundation/localisation/LocalizedString.h"

class UnlockProgressListPopup;
class WDUserCameraControl;

class MyStableScreenScript : public Component {
 public:
  static void Describe(Schema<MyStableScreenScript>& schema);

  enum class BreedingButtonType { BREEDING = 0, AUCTION = 1 };

  static constexpr float PunchTime = 0.3f;
  static constexpr float StatsSlideOutTime = 0.15f;
  static constexpr float StatsSlideInTime = 0.3f;
  // How far below the screen's lower edge the details wait while they change.
  static constexpr float StatsSlideMargin = 100;
  static constexpr float CameraModeButtonY = 85;
  static constexpr float CameraButtonMoveTime = 0.3f;
  static constexpr float PanelFadeTime = 0.5f;
  static constexpr float OpenScreenDelay = 0.4f;
  // A best time at or above this has not been run.
  static constexpr float NoTimeYet = 999;

  // Bound in the layout
  void OnLeftPressed();
  void OnRightPressed();
  void OnCameraButtonPressed();
  void OnAppearancePressed();
  void OnUpgradesPressed();
  void OnBreedingSelect();
  void OnViewBreedingUnlocks();
  void OnViewJockeySilkUnlocks();
  // A finger on the barn turns the horse.
  void OnTurnPress(bool isPressed);
  void OnTurnDrag(Vec2 delta);

  // Makes the button offer breeding into the next tier, when that tier's horse is still to be
  // bred.
  void SetBreedingButtonType();

  int ViewingTier() const;
  bool IsInCameraMode() const { return _inCameraMode; }
  BreedingButtonType GetBreedingButtonType() const { return _breedingButtonType; }

  Ref<Object> PrimaryPanel;
  Ref<Object> CameraButton;
  Ref<Object> CamIconCamera;
  Ref<Object> CamIconClose;
  Ref<Label> CurHorseLabel;
  Ref<Label> CurTierLabel;
  Ref<Object> StatsObject;
  Ref<Label> TotalEarningsLabel;
  Ref<Label> TotalRacesLabel;
  Ref<Label> FinishesLabel;
  Ref<Label> HorseValueLabel;
  Ref<Label> FastestFullLabel;
  Ref<Label> FastestSprintLabel;
  Ref<Object> AppearanceButton;
  Ref<Object> BreedingButton;
  Ref<Label> BreedingButtonLabel;
  Ref<Object> UpgradesButton;
  Ref<Object> RightButton;
  Ref<Object> LeftButton;
  Ref<Object> LockPanel;
  Ref<Label> BreedPatternsUnlockCount;
  Ref<Label> JockeySilkUnlockCount;
  Ref<Object> UnlockStatusPopup;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  int TierAt(int index) const;
  int LastIndex() const;
  void Initialize();
  void UpdateHorseDetails(const std::shared_ptr<Horse>& curHorse);
  void ShowLockReason(int tier, const std::shared_ptr<Horse>& horse, bool isLocked);
  void UpdateUnlockCounts();
  void ToggleCameraMode();
  void Page(const Ref<Object>& button, int step);
  // The tier shown becomes the viewed and the current region, whatever its horse.
  void MakeViewingTierCurrent();
  void OpenAfterPunch(const Ref<Object>& button, std::string_view screen);
  void ShowBreedingMessage(const LocalizedString& message);

  int _viewingRegionIdx = 0;
  Ref<WDUserCameraControl> _userCameraControl;
  Vec3 _defaultCamButtonPos{0};
  bool _inCameraMode = true;
  Tween _alphaTween;
  Ref<UnlockProgressListPopup> _unlockProgressListPopupScript;
  std::map<int, int> _availableTiers;
  BreedingButtonType _breedingButtonType = BreedingButtonType::BREEDING;
};
