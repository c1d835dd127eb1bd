// The barn of the main scene: the player's grown horses in their stalls, the horse at the main
// stall, and the cameras of which exactly one renders at a time. Screens choose the view they stand
// in front of.
#pragma once

#include <map>
#include <vector>

#include "game/Engine.h"

class BarnHelpers : public Component {
 public:
  static inline Ref<BarnHelpers> Instance;
  static void Describe(Schema<BarnHelpers>& schema);

  void RefreshStable(bool forceLastCamera);
  void EnableMainCamera();
  // Switches the barn cameras off and the last one that a view switched on back on.
  void EnableLastCamera();
  void Disable3dCameras();
  void ShowTrophyPresentation();
  void HideTrophyPresentation();
  void EnableActiveCinematicCamera();
  void EnableBreedingCamera(bool moveActiveHorseIntoBreedingStall);
  void MoveBreedingCameraToPosTwo();
  void EnableFinalBreedingCamera();
  void EnableFoalFinalizeCamera();
  // The close-up of an upgrade category, 0 to 6.
  void EnableUpgradeCamera(int cam);
  void DisableUpgradeCameras();
  void ShowStableCamera(int horseTierToLookAt);
  void LookAtHorseOfTier(int index, bool isActiveHorse);
  // By its front-end index: 0 is the main stall, otherwise the tier of the stall.
  Ref<Object> GetFrontEndHorseAtIndex(int idx) const;
  const std::map<int, Ref<Object>>& GetFrontEndHorses() const { return _frontEndHorseObjects; }
  void HideJockeyPieces(const AnyObject& obj);
  void ReenableJockey();

  // While it is set the barn does not refresh itself; its holder refreshes it on letting go.
  bool IsBreedingActive = false;

  Ref<Object> CameraMain;
  Ref<Object> CameraBreeding;
  Ref<Object> CameraBreedingFinal;
  Ref<Object> CameraActiveCinematic;
  Ref<Object> CameraFoalFinalize;
  Ref<Object> CameraStable;
  Ref<Object> StableLookTarget;
  std::vector<Ref<Object>> FrontEndHorses;
  Ref<Object> HybridHorse;
  Ref<Object> StallPositionMain;
  Ref<Object> BreedingSpawnStall;
  Ref<Object> BreedingStall;
  Ref<Object> StandardHorseBreedingPos;
  Ref<Object> PremiumHorseBreedingPos;
  Ref<Object> HybridHorseBreedingPos;
  Ref<Object> FoalFinalizePos;
  Ref<Object> MainPointLight;
  Ref<Object> BreedingPointLight;
  Ref<Object> UpgradeCameraGroup;
  std::vector<Ref<Object>> UpgradeCameras;  // Harness, Bridle, Saddle, Stirrup, Whip, Shoes, Bit.
  Ref<Object> TrophyContainer;
  Ref<Object> StallSigns;
  std::vector<Ref<Object>> JockeyPieces;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void PutHorsesInStalls();
  void LookAtActiveHorseAndFoalIfExists(const Ref<Object>& cam);
  static void SafeSetActive(const Ref<Object>& obj, bool active);

  Ref<Object> _lastCamera;
  std::map<int, Ref<Object>> _frontEndHorseObjects;
  std::map<int, Vec3> _frontEndHorseStallPositions;
  Vec3 _mainCameraPosition{0};
  Quat _mainCameraRotation = NoRotation;
  float _mainCameraFov = 0;
};
