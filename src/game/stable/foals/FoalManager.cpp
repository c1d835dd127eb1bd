#include "game/stable/foals/FoalManager.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/ui/ScreenManager.h"

COMPONENT(FoalManager) {
  FIELDS(FoalTemplate, FoalLookTarget);
  HANDLERS(Refresh);
}

void FoalManager::Awake() {
  Instance = this;
  if (FoalLookTarget) FoalLookTarget->SetActive(false);
}

void FoalManager::Start() { CheckForFoal(false); }

void FoalManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

// The bubble over the foal belongs with its training screens; until it is there, nothing shows and
// a tap on the foal leads nowhere.
void FoalManager::HideFoalPoppit() {
  if (Instance) Instance->_isClickable = false;
}

void FoalManager::ShowFoalPoppitIfExists() {
  if (Instance) Instance->_isClickable = false;
}

void FoalManager::GoToFoalTraining() {
  HideFoalPoppit();
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALTRAINING,
                                               ScreenTweens::TWEEN_LEFT,
                                               /*useDefaultTransitionOut=*/true, {},
                                               /*enableBackButton=*/true);
}

void FoalManager::CheckForFoal(bool /*force*/) {
  if (!UserHorseManager::Instance) return;
  if (const std::shared_ptr<Horse> foal = UserHorseManager::GetFoalIfExists()) {
    LoadFoalModel(foal, false);
    if (FoalLookTarget) FoalLookTarget->SetActive(true);
    return;
  }
  if (_activeFoal) {
    _activeFoal->Destroy();
    _activeFoal = nullptr;
    _foalTextureHelper = nullptr;
    _animationHelper = nullptr;
    if (FoalLookTarget) FoalLookTarget->SetActive(false);
  }
}

void FoalManager::LoadFoalModel(const std::shared_ptr<Horse>& horse, bool /*isBirth*/) {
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
  // The walk that follows a birth belongs with the breeding screen; the foal here stands at rest.
  if (_animationHelper) _animationHelper->GoToIdle();
}
