/*
 * Runs the barn scene: which horse models stand in which stall, and which camera, light and jockey
 * pieces are on. Awake records the models and the main camera's starting pose, and Start
 * subscribes to changes of foals, regions and horses, which all lead to RefreshStable. The camera
 * methods switch between views and note the latest in _lastCamera, so that a view can be hidden
 * and brought back. The active horse uses the model of the main stall, while the other adult
 * horses use the model of their own tier.
 */
#include "game/stable/barn/BarnHelpers.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/barn/AwardItemMaterial.h"
#include "game/stable/barn/StallSignHelper.h"
#include "game/stable/cameras/CameraMover.h"
#include "game/stable/cameras/LookAt.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/foals/FoalManager.h"

namespace {

constexpr float BarnShadowDistance = 200;
// The index of the model that shows the active horse. Ordinary tiers start at 1, so none of them
// shares it.
constexpr int MainStall = 0;
constexpr float UpgradeCameraDelay = 0.15f;
// Where the stable camera stands, seen from the horse it looks at.
constexpr Vec3 StableCameraOffset{-0.33f, 1.6f, 5.0f};
constexpr float StableCameraTurn = 175;
constexpr float StableCameraMoveTime = 0.65f;
constexpr float StableCameraTurnTime = 0.6f;
constexpr float HorseSelectGlideTime = 0.3f;
constexpr float HorseSelectSideOffset = 5;
constexpr float HorseSelectHeight = 2;
// Horses of stalls 1 to 4 and of the special stalls face the aisle from the right.
constexpr int FirstLeftStall = 5;
constexpr float RightStallYaw = -90;
constexpr float LeftStallYaw = 90;

// Stalls 4 and 101 give true, stalls 5 and 100 give false.
bool FacesFromRight(int index) { return index < FirstLeftStall || index > 100; }

// Copies the world position and rotation once. The model is not attached to the pose object, so it
// does not follow it later.
void PlaceAtPose(const Ref<Object>& model, const Ref<Object>& pose) {
  if (!model || !pose) return;
  model->SetPosition(pose->Position());
  model->SetRotation(pose->Rotation());
}

void GoToIdle(const Ref<Object>& model) {
  if (!model) return;
  if (const auto animation = model->Get<HorseAnimationHelper>()) animation->GoToIdle();
}

void Redress(const Ref<Object>& model) {
  if (!model) return;
  if (const auto dressing = model->Get<HorseTextureHelper>()) dressing->Refresh();
}

}  // namespace

COMPONENT(BarnHelpers) {
  FIELDS(CameraMain, CameraBreeding, CameraBreedingFinal, CameraActiveCinematic, CameraFoalFinalize,
         CameraStable, StableLookTarget, FrontEndHorses, HybridHorse, StallPositionMain,
         BreedingSpawnStall, BreedingStall, StandardHorseBreedingPos, PremiumHorseBreedingPos,
         HybridHorseBreedingPos, FoalFinalizePos, MainPointLight, BreedingPointLight,
         UpgradeCameraGroup, UpgradeCameras, TrophyContainer, StallSigns, JockeyPieces);
  HANDLERS(EnableMainCamera, EnableLastCamera, Disable3dCameras, ShowTrophyPresentation,
           HideTrophyPresentation, EnableActiveCinematicCamera, EnableFinalBreedingCamera,
           EnableFoalFinalizeCamera, DisableUpgradeCameras, ReenableJockey);
}

void BarnHelpers::Awake() {
  Instance = this;
  // With a starting value here, going back to the last camera works before any camera method has
  // run.
  _lastCamera = CameraMain;
  if (CameraMain) {
    // EnableMainCamera restores this pose and field of view, so they have to be read before any
    // screen moves or zooms the camera.
    _mainCameraPosition = CameraMain->LocalPosition();
    _mainCameraRotation = CameraMain->LocalRotation();
    if (const auto camera = CameraMain->Get<Camera>()) _mainCameraFov = camera->fieldOfView;
  }
  RenderSettings::Current().shadowDistance = BarnShadowDistance;
  for (const Ref<Object>& model : FrontEndHorses) {
    if (!model) continue;
    const auto dressing = model->Get<HorseTextureHelper>();
    // A model without a HorseTextureHelper counts as the main stall's. If two models have the same
    // index, the later one in FrontEndHorses replaces the earlier.
    const int index = dressing ? dressing->frontEndIndex : MainStall;
    _frontEndHorseObjects[index] = model;
    _frontEndHorseStallPositions[index] = model->Position();
  }
  // Back from a race, the save may go on.
  if (Stallory::Storage::PersistentData::Instance) {
    Stallory::Storage::PersistentData::SetIsGameplayActive(false);
  }
}

// A foal growing up keeps the current view, while a change of region or horse data goes back to
// the main camera. The last call sets up the barn for the first time.
void BarnHelpers::Start() {
  FoalManager::OnFoalToAdult.Subscribe(
      this, [this](const std::shared_ptr<Horse>&) { RefreshStable(true); });
  RegionDataManager::OnRegionChange.Subscribe(this, [this](int) { RefreshStable(false); });
  UserHorseManager::OnUserHorseDataChanged.Subscribe(this, [this] { RefreshStable(false); });
  RefreshStable(false);
}

// The handlers capture this barn, so they must be gone before it is.
void BarnHelpers::OnDestroy() {
  FoalManager::OnFoalToAdult.Unsubscribe(this);
  RegionDataManager::OnRegionChange.Unsubscribe(this);
  UserHorseManager::OnUserHorseDataChanged.Unsubscribe(this);
  // Instance is cleared only if it still points here, so a newer barn that has already taken its
  // place is kept.
  if (Instance.Get() == this) Instance = nullptr;
}

// Brings the barn in line with the player's data. With forceLastCamera the last view comes back
// and the stalls are left as they are; without it the main view returns and the stalls are filled
// again.
void BarnHelpers::RefreshStable(bool forceLastCamera) {
  // During breeding the cameras and the main horse belong to that sequence, and a refresh would
  // pull them away.
  if (IsBreedingActive) return;
  DisableUpgradeCameras();
  if (FoalManager::Instance) FoalManager::Instance->CheckForFoal(false);
  HideTrophyPresentation();
  if (StallSigns) {
    if (const auto signs = StallSigns->Get<StallSignHelper>()) signs->UpdateSigns();
  }
  if (forceLastCamera) {
    Disable3dCameras();
    SafeSetActive(_lastCamera, true);
  } else {
    EnableMainCamera();
    PutHorsesInStalls();
  }
  // Golden tack can change between refreshes, so each AwardItemMaterial that the walk finds
  // chooses its material again.
  GetObject().ForEach([](Object& object) {
    if (const auto gilded = object.Get<AwardItemMaterial>()) gilded->Refresh();
  });
}

// Shows each adult horse once. If the current region is 3 and the player has an adult of tier 3,
// the model of stall 3 is switched off and the main stall's model wears that horse's textures.
// Other adults appear in their own stalls, and the stall of a foal or a missing horse stays empty.
void BarnHelpers::PutHorsesInStalls() {
  // A barn looked at alone, without the player's horses, stays as its scene has it.
  if (!UserHorseManager::Instance) return;
  // The main model starts switched off and comes back in the loop only for an adult of the current
  // region, so no earlier horse is left standing there.
  SafeSetActive(GetFrontEndHorseAtIndex(MainStall), false);
  SafeSetActive(HybridHorse, false);
  const RegionDataManager* regions = RegionDataManager::Instance.get();
  // Without region data the tier of the active horse stands in for the current region.
  const int currentRegion = regions ? regions->CUR_REGION : UserHorseManager::GetActiveHorseTier();

  std::vector<int> tiers;
  for (int tier = 1; tier <= RegionDataManager::MAX_REGIONS; ++tier) tiers.push_back(tier);
  tiers.insert(tiers.end(), RegionDataManager::SPECIAL_REGIONS.begin(),
               RegionDataManager::SPECIAL_REGIONS.end());
  for (const int tier : tiers) {
    const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
    const bool isAdult = horse && horse->lifeStage() == Horse::LifeStage::ADULT;
    const auto found = _frontEndHorseObjects.find(tier);
    // A tier may have no model in this barn; the null is accepted by the calls below.
    const Ref<Object> stallModel = found == _frontEndHorseObjects.end() ? nullptr : found->second;
    if (isAdult && tier != currentRegion) {
      SafeSetActive(stallModel, true);
      if (stallModel) {
        if (const auto dressing = stallModel->Get<HorseTextureHelper>()) {
          dressing->SetUserHorseTextures(horse, false);
        }
      }
    } else {
      SafeSetActive(stallModel, false);
    }
    if (isAdult && tier == currentRegion) {
      const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
      SafeSetActive(mainModel, true);
      if (mainModel) {
        if (const auto dressing = mainModel->Get<HorseTextureHelper>()) {
          dressing->SetUserHorseTextures(horse, false);
        }
      }
    }
  }
  // Every model returns to the position recorded in Awake. The main model gets no yaw here; it
  // takes its rotation from StallPositionMain when a camera method places it.
  for (const auto& [index, model] : _frontEndHorseObjects) {
    if (!model) continue;
    model->SetPosition(_frontEndHorseStallPositions[index]);
    if (index > MainStall) {
      model->SetLocalEuler({0, FacesFromRight(index) ? RightStallYaw : LeftStallYaw, 0});
    }
  }
}

// Returns to the normal view and undoes what other views changed: jockey pieces, camera pose and
// zoom, lights and the main horse's place.
void BarnHelpers::EnableMainCamera() {
  ReenableJockey();
  PutHorsesInStalls();
  // The horse select screen may have taken the main camera down the aisle, and the appearance
  // screen zoomed it in.
  if (CameraMain) {
    // A glide still running would go on moving the camera after the reset, so it is stopped first.
    Tweens::Kill(CameraMain);
    CameraMain->SetLocalPosition(_mainCameraPosition);
    CameraMain->SetLocalRotation(_mainCameraRotation);
    if (const auto camera = CameraMain->Get<Camera>()) camera->fieldOfView = _mainCameraFov;
  }
  SafeSetActive(CameraMain, true);
  LookAtActiveHorseAndFoalIfExists(CameraMain);
  SafeSetActive(CameraBreeding, false);
  SafeSetActive(CameraBreedingFinal, false);
  SafeSetActive(CameraActiveCinematic, false);
  SafeSetActive(MainPointLight, true);
  SafeSetActive(BreedingPointLight, false);
  SafeSetActive(CameraFoalFinalize, false);
  SafeSetActive(CameraStable, false);
  const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
  // This has to follow PutHorsesInStalls, which moves the main model back to its recorded
  // position.
  PlaceAtPose(mainModel, StallPositionMain);
  GoToIdle(mainModel);
  _lastCamera = CameraMain;
}

void BarnHelpers::EnableLastCamera() {
  Disable3dCameras();
  SafeSetActive(_lastCamera, true);
}

// _lastCamera is left alone, so EnableLastCamera can undo this. The upgrade cameras are not
// covered; DisableUpgradeCameras handles them.
void BarnHelpers::Disable3dCameras() {
  for (const Ref<Object>& camera : {CameraMain, CameraBreeding, CameraBreedingFinal,
                                    CameraActiveCinematic, CameraFoalFinalize, CameraStable}) {
    SafeSetActive(camera, false);
  }
}

// The trophy view is not stored as the last camera, which lets HideTrophyPresentation return to
// the view before it.
void BarnHelpers::ShowTrophyPresentation() {
  Disable3dCameras();
  SafeSetActive(TrophyContainer, true);
}

void BarnHelpers::HideTrophyPresentation() {
  SafeSetActive(TrophyContainer, false);
  Disable3dCameras();
  SafeSetActive(_lastCamera, true);
}

// The main horse is put back in its place, dressed again and set to idle, since the breeding view
// may have left it frozen in the breeding stall.
void BarnHelpers::EnableActiveCinematicCamera() {
  ReenableJockey();
  SafeSetActive(CameraMain, false);
  SafeSetActive(CameraBreeding, false);
  SafeSetActive(CameraBreedingFinal, false);
  SafeSetActive(CameraActiveCinematic, true);
  SafeSetActive(CameraFoalFinalize, false);
  SafeSetActive(CameraStable, false);
  SafeSetActive(MainPointLight, true);
  SafeSetActive(BreedingPointLight, false);
  LookAtActiveHorseAndFoalIfExists(CameraActiveCinematic);
  const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
  PlaceAtPose(mainModel, StallPositionMain);
  Redress(mainModel);
  GoToIdle(mainModel);
  _lastCamera = CameraActiveCinematic;
}

// Unlike the other views, this one hides the jockey pieces and swaps the main light for the
// breeding light. The views that can follow call ReenableJockey and set the lights back.
void BarnHelpers::EnableBreedingCamera(bool moveActiveHorseIntoBreedingStall) {
  SafeSetActive(CameraMain, false);
  SafeSetActive(CameraBreeding, true);
  SafeSetActive(CameraBreedingFinal, false);
  SafeSetActive(CameraActiveCinematic, false);
  SafeSetActive(CameraFoalFinalize, false);
  SafeSetActive(CameraStable, false);
  SafeSetActive(MainPointLight, false);
  SafeSetActive(BreedingPointLight, true);
  for (const Ref<Object>& piece : JockeyPieces) SafeSetActive(piece, false);
  LookAtActiveHorseAndFoalIfExists(CameraBreeding);
  if (CameraBreeding) {
    if (const auto mover = CameraBreeding->Get<CameraMover>()) mover->MoveToPosOne();
  }
  // The active horse is moved only on request. It then stands in a frozen idle until a later view
  // places it in the main stall and calls GoToIdle.
  if (moveActiveHorseIntoBreedingStall) {
    const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
    PlaceAtPose(mainModel, BreedingStall);
    if (mainModel) {
      if (const auto animation = mainModel->Get<HorseAnimationHelper>()) {
        animation->GoToFrozenIdle();
      }
    }
  }
  _lastCamera = CameraBreeding;
}

// The second step of the breeding shot: EnableBreedingCamera has set the camera to its first
// position, and this starts its move from there.
void BarnHelpers::MoveBreedingCameraToPosTwo() {
  if (!CameraBreeding) return;
  if (const auto mover = CameraBreeding->Get<CameraMover>()) mover->StartMoving();
}

void BarnHelpers::EnableFinalBreedingCamera() {
  ReenableJockey();
  SafeSetActive(CameraMain, false);
  SafeSetActive(CameraBreeding, false);
  SafeSetActive(CameraBreedingFinal, true);
  SafeSetActive(CameraActiveCinematic, false);
  SafeSetActive(CameraFoalFinalize, false);
  SafeSetActive(CameraStable, false);
  SafeSetActive(MainPointLight, true);
  SafeSetActive(BreedingPointLight, false);
  const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
  PlaceAtPose(mainModel, StallPositionMain);
  Redress(mainModel);
  GoToIdle(mainModel);
  _lastCamera = CameraBreedingFinal;
}

// Set up like the final breeding view, except that this camera starts its move as soon as it is
// switched on.
void BarnHelpers::EnableFoalFinalizeCamera() {
  ReenableJockey();
  SafeSetActive(CameraMain, false);
  SafeSetActive(CameraBreeding, false);
  SafeSetActive(CameraBreedingFinal, false);
  SafeSetActive(CameraActiveCinematic, false);
  SafeSetActive(CameraFoalFinalize, true);
  SafeSetActive(CameraStable, false);
  SafeSetActive(MainPointLight, true);
  SafeSetActive(BreedingPointLight, false);
  const Ref<Object> mainModel = GetFrontEndHorseAtIndex(MainStall);
  PlaceAtPose(mainModel, StallPositionMain);
  Redress(mainModel);
  GoToIdle(mainModel);
  if (CameraFoalFinalize) {
    if (const auto mover = CameraFoalFinalize->Get<CameraMover>()) mover->StartMoving();
  }
  _lastCamera = CameraFoalFinalize;
}

void BarnHelpers::EnableUpgradeCamera(int cam) {
  if (!GetObject().IsActiveInHierarchy()) return;
  // The barn and the index are passed as parameters because a coroutine keeps its parameters
  // across the wait. Captures would live in the temporary lambda, which is gone by then.
  StartRoutine([](BarnHelpers* barn, int cam) -> Routine {
    co_await Seconds(UpgradeCameraDelay);
    if (!barn->UpgradeCameraGroup) co_return;
    barn->UpgradeCameraGroup->SetActive(true);
    // All cameras of the group go off first, so at most the chosen one is on. With three upgrade
    // cameras, indices 0 to 2 are valid; another index leaves them all off.
    for (const Ref<Object>& child : barn->UpgradeCameraGroup->Children()) child->SetActive(false);
    if (cam >= 0 && cam < static_cast<int>(barn->UpgradeCameras.size())) {
      SafeSetActive(barn->UpgradeCameras[cam], true);
    }
  }(this, cam));
  // This does not wait for the delay above.
  GoToIdle(GetFrontEndHorseAtIndex(MainStall));
}

void BarnHelpers::DisableUpgradeCameras() {
  if (GetObject().IsActiveInHierarchy() && UpgradeCameraGroup) UpgradeCameraGroup->SetActive(false);
}

// Flies the stable camera to a horse. StableLookTarget serves as a measuring point: it is hung on
// the horse, offset and turned, and its world pose becomes the goal of the flight. Afterwards it
// goes back to the horse's origin and then under the barn.
void BarnHelpers::ShowStableCamera(int horseTierToLookAt) {
  _lastCamera = CameraStable;
  SafeSetActive(CameraStable, true);
  // The active horse stands in the main stall and its own stall is empty, so its tier must be
  // mapped to index 0.
  const bool isActive =
      UserHorseManager::Instance && horseTierToLookAt == UserHorseManager::GetActiveHorseTier();
  const Ref<Object> model = GetFrontEndHorseAtIndex(isActive ? MainStall : horseTierToLookAt);
  if (!model || !StableLookTarget || !CameraStable) return;
  // It may still ride on the target from the last time, which is about to move.
  CameraStable->SetParent(GetObject());
  // The target takes on the horse's space, so the offset below is measured along the horse's own
  // axes, whichever way it faces.
  StableLookTarget->SetParent(model, /*keepWorldTransform=*/false);
  StableLookTarget->SetLocalPosition(Vec3(0));
  StableLookTarget->SetLocalRotation(NoRotation);
  StableLookTarget->SetLocalScale(1);
  StableLookTarget->SetLocalPosition(StableCameraOffset);
  StableLookTarget->Rotate({0, StableCameraTurn, 0});
  // The pose has to be read here, before the target is reset further down.
  const Vec3 targetPosition = StableLookTarget->Position();
  const Vec3 targetEuler = StableLookTarget->Euler();
  Tweens::Kill(CameraStable);
  // The camera is attached only once it has arrived. The turn takes 0.6 seconds and the move 0.65,
  // so the turn is due to end first.
  Tweens::Move(CameraStable, targetPosition, StableCameraMoveTime).OnComplete(this, [this] {
    if (CameraStable && StableLookTarget) CameraStable->SetParent(StableLookTarget);
  });
  Tweens::Rotate(CameraStable, targetEuler, StableCameraTurnTime);
  StableLookTarget->SetLocalPosition(Vec3(0));
  StableLookTarget->SetLocalRotation(NoRotation);
  StableLookTarget->SetParent(GetObject());
}

// Glides the main camera to a spot beside a horse, facing across the aisle. For index 3 and a
// target at x 8 it goes to x 3 with a yaw of 90; for index 6 it goes to x 13 with a yaw of -90.
// EnableMainCamera later takes it back.
void BarnHelpers::LookAtHorseOfTier(int index, bool isActiveHorse) {
  Ref<Object> target = GetFrontEndHorseAtIndex(MainStall);
  if (!isActiveHorse && index < RegionDataManager::MAX_REGIONS) {
    target = GetFrontEndHorseAtIndex(index);
  }
  if (!target || !CameraMain) return;
  const bool fromLeft = index < FirstLeftStall;
  const Vec3 at = target->Position();
  const float x = fromLeft ? at.x - HorseSelectSideOffset : at.x + HorseSelectSideOffset;
  Tweens::Move(CameraMain, {x, HorseSelectHeight, at.z}, HorseSelectGlideTime);
  Tweens::RotateLocal(CameraMain, {0, fromLeft ? 90.0f : -90.0f, 0}, HorseSelectGlideTime);
}

Ref<Object> BarnHelpers::GetFrontEndHorseAtIndex(int idx) const {
  // A lookup with find adds no empty entry for an unknown index, as operator[] would.
  const auto found = _frontEndHorseObjects.find(idx);
  if (found == _frontEndHorseObjects.end() || !found->second) {
    Logger::Warning(fmt::format("Didn't find {}", idx));
    return nullptr;
  }
  return found->second;
}

void BarnHelpers::HideJockeyPieces(const AnyObject& obj) {
  if (!obj) return;
  // The tagged parts are collected first and switched off after the walk, so nothing changes while
  // ForEach is still running.
  std::vector<Ref<Object>> tagged;
  obj->ForEach([&](Object& part) {
    if (part.Tag() == "Jockey") tagged.emplace_back(&part);
  });
  for (const Ref<Object>& part : tagged) part->SetActive(false);
}

void BarnHelpers::ReenableJockey() {
  for (const Ref<Object>& piece : JockeyPieces) SafeSetActive(piece, true);
}

// A foal takes precedence over the active horse. If neither gives a target, the camera keeps the
// one it had.
void BarnHelpers::LookAtActiveHorseAndFoalIfExists(const Ref<Object>& cam) {
  if (!cam) return;
  const auto look = cam->Get<LookAt>();
  if (!look) return;
  if (UserHorseManager::Instance && UserHorseManager::GetFoalIfExists() && FoalManager::Instance) {
    look->lookTarget = FoalManager::Instance->FoalLookTarget;
    return;
  }
  const auto found = _frontEndHorseObjects.find(MainStall);
  if (found != _frontEndHorseObjects.end() && found->second) {
    if (const Ref<Object> node = found->second->FindBelow("HorseLookNode")) look->lookTarget = node;
  }
}

// Accepts null, so scene references that are not set need no check at each call.
void BarnHelpers::SafeSetActive(const Ref<Object>& obj, bool active) {
  if (obj) obj->SetActive(active);
}
