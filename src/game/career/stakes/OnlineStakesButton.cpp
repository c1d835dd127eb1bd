#include "game/career/stakes/OnlineStakesButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/career/WDCountry.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(OnlineStakesButton) {
  FIELDS(TitleLabel, RewardLabel, ButtonBackground, Flag, LockPanel, HorseIcon, HorseNameLabel);
  HANDLERS(OnComponentClicked, TransitionToGame);
}

void OnlineStakesButton::Awake() {
  ScreenManager::OnScreenTransitionOut.Subscribe(this, [this](std::string_view screen) {
    if (screen == Screens::SCREEN_ONLINESTAKES) _isLeaving = true;
  });
}

void OnlineStakesButton::OnDestroy() { ScreenManager::OnScreenTransitionOut.Unsubscribe(this); }

void OnlineStakesButton::Initialize(int tier) {
  _raceTier = tier;
  _isLocked = true;
  LockPanel->SetActive(true);
  const std::string_view flag =
      CountryColorSelector::FlagSprite(WDCountry::GetCountryFromRegion(tier));
  if (SpriteAtlas::Find(flag)) Flag->SetSprite(flag);
  TitleLabel->SetText(iLoc::T("tierNumber", {"tier", std::to_string(tier)}).ToUpper());

  RegionDataManager* regions = RegionDataManager::Instance.get();
  if (regions) _myMission = regions->GetCurTrainingMission(tier);
  if (_myMission) {
    const uint64_t upTo = static_cast<uint64_t>(_myMission->reward) * WinUpToMultiple;
    RewardLabel->SetText(NumberFormat::Format(static_cast<double>(upTo), "#,0"));
  } else {
    RewardLabel->SetText("");
  }

  const std::shared_ptr<Horse> horse =
      UserHorseManager::Instance ? UserHorseManager::GetHorseByTier(tier) : nullptr;
  if (horse && horse->lifeStage() != Horse::LifeStage::UNBORN) {
    HorseIcon->SetHorseIcon(horse);
    HorseNameLabel->SetText(horse->name());
    _isLocked = (regions && regions->GetIsRegionLocked(tier)) ||
                horse->lifeStage() != Horse::LifeStage::ADULT;
  } else {
    // The veil over the tier says what is missing.
    HorseIcon->SetLockedHorse();
    HorseNameLabel->SetText("");
  }
  LockPanel->SetActive(_isLocked);
  ButtonBackground->SetColor(UIUtils::GetColorForRegion(tier));
}

void OnlineStakesButton::OnComponentClicked() {
  // A screen that slides away takes no more taps: it would be gone before the race it paid for.
  if (_isLeaving) return;
  if (_isLocked) {
    if (AudioManager::instance) AudioManager::instance->PlayWhipVeryBad();
    return;
  }
  OnSelected.Raise(this);
  // A tier without a stakes race today has nothing to start.
  if (!_myMission || !UserDataManager::Instance || !UserDataManager::Instance->userData) return;
  UserDataManager::Instance->activeMission = _myMission;
  const User& user = *UserDataManager::Instance->userData;
  if (user.energy() >= _myMission->energycost) {
    DoActiveMission();
    return;
  }
  HUDScript* hud = HUDScript::Instance.Get();
  if (user.energy() > 0) {
    // Some energy, but too little: the HUD's bubble shows what a refill would take.
    if (hud) hud->ShowEnergyPoppit();
  } else if (!user.firstTimeEnergyGrant()) {
    if (hud) hud->ShowFirstTimeEnergyRefill();
  } else if (user.isFirstTimeEnergyBundleAvailable()) {
    if (ScreenManager::Instance) ScreenManager::Instance->ShowTargetedEnergyOfferScreen();
  } else if (hud) {
    hud->ShowEnergyPoppit();
  }
}

void OnlineStakesButton::DoActiveMission() {
  if (ResourceManager::Instance) {
    ResourceManager::Instance->DeductEnergy(
        _myMission->energycost, ResourceManager::Category::RaceCost, _myMission->Identifier());
  }
  HUDScript::UpdateBalances();
  Utils::InputLock::Lock(/*isHidden=*/true);
  // Nor may the back key take the screen away meanwhile; the race's screens give it back.
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
  AudioManager::ButtonSound();
  UIUtils::PunchScale(GetObject(), {}, UIUtils::PunchTime, this);
  CallLater(TransitionDelay, "TransitionToGame");
}

void OnlineStakesButton::TransitionToGame() {
  // The race runs the horse of the current region; the active tier follows it, so that what the
  // race pays and the card it posts belong to the horse that ran.
  if (RegionDataManager::Instance) RegionDataManager::Instance->CUR_REGION = _raceTier;
  if (UserHorseManager::Instance) UserHorseManager::SetActiveTier(_raceTier);
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  if (Helpers::instance) Helpers::instance->SCENE_TO_LOAD = "Gameplay";
  if (ScreenManager::Instance) {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LOADING, "TWEEN_NONE",
                                                 /*useDefaultTransitionOut=*/false, {},
                                                 /*enableBackButton=*/true);
  }
  Utils::InputLock::Unlock(/*force=*/true, /*timeScale=*/1);
}
