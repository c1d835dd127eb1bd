/*
 * Keeps the barn's foal model in step with the player's horses, turns a tap on the foal into a
 * screen change, walks the model along two paths and makes the foal an adult. CheckForFoal decides
 * whether the model exists; Start, Refresh and GraduateFoalToAdult go through it. StartTrot sets
 * _isWalking and the trot sound, and SetupFoalChill ends both on arrival, so code that cuts a walk
 * short must stop the sound itself. The static bubble calls reach the barn through Instance, and a
 * request that comes too early waits in _isPoppitWanted until Start.
 */
#include "game/stable/foals/FoalManager.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/PersistentData.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/stable/foals/FoalPoppitComponent.h"
#include "game/stable/foals/RotateAround.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/ui/ScreenManager.h"

COMPONENT(FoalManager) {
  FIELDS(FoalTemplate, Rotator, FoalPoppitTemplate, FoalLookTarget, SpawnPos, EndPos);
  HANDLERS(Refresh, RunAround, DoFoalTap, DoFoalGrowupSequence, GraduateFoalToAdult);
}

namespace {

using LifeStage = Horse::LifeStage;
using Wendrel::Utils::DateTime;

constexpr std::string_view PoppitName = "FoalPoppit";
constexpr std::string_view TrotClip = "trot";

// Takes a member pointer so that one null check covers every sound here; without an audio manager
// the call is dropped.
void Play(void (AudioManager::*sound)()) {
  if (AudioManager::instance) (AudioManager::instance.Get()->*sound)();
}

}  // namespace

void FoalManager::Awake() {
  Instance = this;
  if (FoalLookTarget) FoalLookTarget->SetActive(false);
}

void FoalManager::Start() {
  // Runs before the popup layer is looked up, so the foal is placed even when there is no layer to
  // hold a bubble.
  CheckForFoal(false);
  if (!ScreenManager::Instance || !ScreenManager::Instance->ScreenParentPopup) return;
  const Ref<Object> parent = ScreenManager::Instance->ScreenParentPopup;
  // The bubble lives with the UI, which outlasts the barn; a barn loaded again takes it over.
  Ref<Object> poppit = parent->Find(PoppitName);
  if (!poppit && FoalPoppitTemplate) {
    poppit = Instantiate(FoalPoppitTemplate, parent);
    poppit->SetLocalPosition(Vec3(0));
    poppit->SetLocalRotation(NoRotation);
    poppit->SetLocalScale(1);
    // The search above goes by this name; without it the next barn would make a second bubble.
    poppit->SetName(std::string(PoppitName));
  }
  if (poppit) _foalPoppit = poppit->Get<FoalPoppitComponent>();
  // A bubble taken over may still be showing, so it is hidden before a waiting request is
  // answered.
  if (_foalPoppit) _foalPoppit->Hide();
  if (_isPoppitWanted) ShowFoalPoppitIfExists();
}

void FoalManager::OnDestroy() {
  // A walk cut off here has not reached SetupFoalChill, which would have stopped the sound.
  if (_isWalking) Play(&AudioManager::StopTrot);
  // Another barn may already have put itself in Instance, and its entry must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

// The bubble

void FoalManager::HideFoalPoppit() {
  // Cleared before the Instance check, so that hiding without a barn also cancels a waiting
  // request.
  _isPoppitWanted = false;
  if (!Instance) return;
  Instance->_isClickable = false;
  if (Instance->_foalPoppit) Instance->_foalPoppit->Hide();
}

void FoalManager::ShowFoalPoppitIfExists() {
  // The menu may come before the barn has made its bubble; the barn shows it once it has.
  _isPoppitWanted = !Instance || !Instance->_foalPoppit;
  if (!Instance) return;
  Instance->_isClickable = Instance->_foalPoppit && Instance->_foalPoppit->ShowIfFoalExists();
}

// Projects this object, not the model, so the point stays put while the foal walks. Empty without
// a camera or when the place is not in front of it. In a mirrored view on a screen 1000 pixels
// wide, a fraction of 0.25 becomes 0.75, which is pixel 750.
std::optional<Vec2> FoalManager::GetScreenPixel() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 viewport = camera->WorldToViewport(GetObject().Position());
  if (viewport.z <= 0) return {};
  Vec2 fraction(viewport);
  if (IsViewMirrored()) fraction.x = 1 - fraction.x;
  return fraction * Vec2(Screen::Size());
}

bool FoalManager::IsViewMirrored() {
  const ScreenManager* manager = ScreenManager::Instance.Get();
  return manager && manager->GameRenderTexture &&
         manager->GameRenderTexture->GetObject().LocalScale().x < 0;
}

// The tap

void FoalManager::Update() {
  if (!Input::PointerWentDown() || !_activeFoal) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Vec2 pixel = Input::PointerPosition();
  // What the UI holds over the foal takes the tap itself, the bubble among it.
  if (UiSystem::Current().Tree().HitTest(pixel)) return;
  // The flip comes after the UI test, which needs the pixel as touched; only the ray into the
  // mirrored 3D view needs the other side. At a width of 1000, a touch at 300 casts through 700.
  if (IsViewMirrored()) pixel.x = static_cast<float>(Screen::Size().x) - pixel.x;
  const auto hit = Physics::Current().CastRay(camera->RayThrough(pixel));
  // The collider compared is this object's own, so the tap area does not follow the model on its
  // walks.
  if (hit && &hit->collider->GetObject() == &GetObject()) DoFoalTap();
}

void FoalManager::DoFoalTap() {
  if (!_isClickable) {
    Play(&AudioManager::PlayBabyNeigh);
    return;
  }
  Play(&AudioManager::PlayButtonSound);
  OnFoalTapped.Raise();
  // Cleared at once, so a second tap within TapDelay only neighs and does not open the screen
  // twice.
  _isClickable = false;
  if (_foalPoppit) _foalPoppit->Punch();
  CallLater(TapDelay, [] { GoToFoalTraining(); });
}

void FoalManager::GoToFoalTraining() {
  HideFoalPoppit();
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALTRAINING,
                                               ScreenTweens::TWEEN_LEFT,
                                               /*useDefaultTransitionOut=*/true, {},
                                               /*enableBackButton=*/true);
}

// The model

void FoalManager::CheckForFoal(bool isBirth) {
  if (!UserHorseManager::Instance) return;
  if (const std::shared_ptr<Horse> foal = UserHorseManager::GetFoalIfExists()) {
    LoadFoalModel(foal, isBirth);
    if (FoalLookTarget) FoalLookTarget->SetActive(true);
    return;
  }
  if (_activeFoal) {
    // Destroying the model ends the walk early; its completion handler returns when _activeFoal is
    // null, so the sound and the flag are reset here.
    if (_isWalking) Play(&AudioManager::StopTrot);
    _isWalking = false;
    _activeFoal->Destroy();
    _activeFoal = nullptr;
    _foalTextureHelper = nullptr;
    _animationHelper = nullptr;
  }
  if (FoalLookTarget) FoalLookTarget->SetActive(false);
}

void FoalManager::LoadFoalModel(const std::shared_ptr<Horse>& horse, bool isBirth) {
  // With a model already standing, neither the textures nor isBirth are looked at, so a repeated
  // call starts no second walk.
  if (_activeFoal || !horse || !FoalTemplate) return;
  if (FoalLookTarget) FoalLookTarget->SetActive(true);
  _activeFoal = Instantiate(FoalTemplate, GetObject());
  _activeFoal->SetLocalPosition(Vec3(0));
  _activeFoal->SetLocalRotation(NoRotation);
  _foalTextureHelper = _activeFoal->Get<HorseTextureHelper>();
  _animationHelper = _activeFoal->Get<HorseAnimationHelper>();
  if (_foalTextureHelper) {
    _foalTextureHelper->frontEndIndex = horse->tier();
    _foalTextureHelper->SetUserHorseTextures(horse, false);
  }
  if (isBirth) {
    DoFoalBirthSequence();
  } else if (_animationHelper) {
    _animationHelper->GoToIdle();
  }
}

// The walks

void FoalManager::DoFoalBirthSequence() {
  if (!_activeFoal || !SpawnPos || !EndPos) return;
  Tweens::Kill(_activeFoal);
  _activeFoal->SetPosition(SpawnPos->Position());
  _activeFoal->SetRotation(SpawnPos->Rotation());
  // Height is dropped so that the foal turns level and the trot is timed by ground distance.
  const Vec3 ahead = (EndPos->Position() - SpawnPos->Position()) * Vec3(1, 0, 1);
  // When both points share the same ground position there is no direction to turn to.
  if (glm::dot(ahead, ahead) > 0) {
    Tweens::Rotate(_activeFoal, ToEuler(LookRotation(ahead)), BirthTurnTime);
  }
  // Nine metres in 4.5 seconds give a trot of 2 metres a second. The move below is linear, so that
  // this speed holds all the way.
  StartTrot(glm::length(ahead) / BirthWalkTime);
  const Ref<Object> end = EndPos;
  Tweens::Move(_activeFoal, end->Position(), BirthWalkTime)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this, end] {
        if (!_activeFoal) return;
        Tweens::Kill(_activeFoal);
        // The captured reference may have lost its object during the walk, so it is tested again
        // before the final pose is taken.
        if (end) {
          _activeFoal->SetPosition(end->Position());
          _activeFoal->SetRotation(end->Rotation());
        }
        SetupFoalChill();
      });
}

void FoalManager::DoFoalGrowupSequence() {
  if (!_activeFoal || !BarnHelpers::Instance || !BarnHelpers::Instance->FoalFinalizePos) return;
  const Ref<Object> pose = BarnHelpers::Instance->FoalFinalizePos;
  Tweens::Kill(_activeFoal);
  // The start lies GrowupWalkLength back along the world's z axis, whatever way the pose faces.
  _activeFoal->SetPosition(pose->Position() - Vec3(0, 0, GrowupWalkLength));
  _activeFoal->SetRotation(pose->Rotation());
  StartTrot(GrowupWalkLength / GrowupWalkTime);
  Tweens::Move(_activeFoal, pose->Position(), GrowupWalkTime)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this, pose] {
        if (!_activeFoal) return;
        if (pose) _activeFoal->SetPosition(pose->Position());
        SetupFoalChill();
      });
}

void FoalManager::RunAround() {
  if (Rotator) Rotator->StartRotate();
  if (_animationHelper) _animationHelper->GoToTrot();
}

// Needs a model: _activeFoal is used unchecked, and both walks test it first.
void FoalManager::StartTrot(float groundSpeed) {
  _isWalking = true;
  if (_animationHelper) _animationHelper->GoToTrot();
  // The hooves keep to the ground: a short-legged foal's trot is quicker than a horse's.
  if (const Ref<Animator> animator = _activeFoal->Get<Animator>()) {
    const AnimationClip& trot = animator->Clip(TrotClip);
    const float stride = trot.stride * _activeFoal->WorldScale().z;
    if (stride > 0 && trot.length > 0) {
      // One cycle covers a stride in the clip's length. With a clip stride of 3 metres, a scale of
      // 0.5 and a length of 0.6 seconds, the foal covers 1.5 metres a cycle; at 2 metres a second
      // the rate is 2 * 0.6 / 1.5 = 0.8.
      animator->SetSpeed(TrotClip, groundSpeed * trot.length / stride);
    }
  }
  Play(&AudioManager::PlayTrot);
}

void FoalManager::SetupFoalChill() {
  _isWalking = false;
  Play(&AudioManager::StopTrot);
  Play(&AudioManager::PlayNeighSnort);
  if (_animationHelper) _animationHelper->GoToIdle();
}

// Growing up

void FoalManager::GraduateFoalToAdult() {
  const std::shared_ptr<Horse> foal =
      UserHorseManager::Instance ? UserHorseManager::GetFoalIfExists() : nullptr;
  if (!foal) {
    Logger::Error("OH NO, NO FOAL EXISTS TO GRADUATE????");
    return;
  }
  foal->SetLifeStage(LifeStage::ADULT);
  foal->SetAdultDate(DateTime::Now());
  foal->SetMinAttributes(foal->attributes());
  foal->ComputeMaxAttributeValues();
  if (RegionDataManager::Instance) Helpers::CheckForRegionUnlock();
  // Listeners get the horse with its new stage, date and attributes, while the barn's model is
  // still unchanged until CheckForFoal below.
  OnFoalToAdult.Raise(foal);
  if (FoalTrainingManager::Instance) FoalTrainingManager::Instance->UnlockAll();
  CheckForFoal(false);
  Stallory::Storage::PersistentData::SetDirty(false);
}

double FoalManager::GetPercentageTilAdulthood(double& timeTilAdult) {
  timeTilAdult = 0;
  const std::shared_ptr<Horse> foal =
      UserHorseManager::Instance ? UserHorseManager::GetFoalIfExists() : nullptr;
  if (!foal || !foal->adultDate()) return 1;
  timeTilAdult = (*foal->adultDate() - DateTime::Now()).TotalSeconds();
  const double total =
      foal->bornDate() ? (*foal->adultDate() - *foal->bornDate()).TotalSeconds() : 0;
  // A foal whose dates say nothing of its growing is as far as its time left says.
  if (total <= 0) return timeTilAdult > 0 ? 0 : 1;
  // Born 10 hours ago with 30 to go, the total is 40 and the result 1 - 30 / 40 = 0.25. Two hours
  // past the date, the time left is negative and the result is 1.05; callers that need a bounded
  // share must clamp it.
  return 1 - timeTilAdult / total;
}
