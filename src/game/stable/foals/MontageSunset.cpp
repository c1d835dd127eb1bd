#include "game/stable/foals/MontageSunset.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

constexpr std::string_view SunsetTemplate = "Prefabs/CheesySunset";
// Of the black layer's alpha, per second: a fade lasts about 2.9 s.
constexpr float FadeSpeed = 0.35f;
constexpr float HoldSeconds = 15;
constexpr Color AmbientDuringMontage{0, 0, 0, 1};

bool IsBackKeyHeld() { return Input::KeyWentDown(Key::Back) || Input::KeyWentUp(Key::Back); }

}  // namespace

COMPONENT(MontageSunset) { FIELDS(BlackCanvas, MusicSource); }

void MontageSunset::Start() {
  // The black layer is a widget: it shows only under a UI root, wherever the caller put us.
  if (!GetObject().GetInParents<UiRoot>() && ScreenManager::Instance &&
      ScreenManager::Instance->ScreenParentPopup) {
    GetObject().SetParent(ScreenManager::Instance->ScreenParentPopup, false);
  }
  _origAmbientColor = RenderSettings::Current().ambientLight;
  _origSettings = RenderSettings::Current();
  SetCanvasAlpha(0);
  if (AudioManager::instance) AudioManager::instance->StopBackgroundMusic();
  if (const Ref<AudioSource> music = Music()) {
    music->SetVolume(0);
    if (AudioManager::IsMusicEnabled()) music->Play();
  }
  if (HUDScript::Instance) {
    HUDScript::Instance->DisableBackButton();
    HUDScript::Instance->HideHUD();
  }
  Utils::InputLock::Lock(true);
  _isLocked = true;
  StartRoutine(DoScene());
}

void MontageSunset::OnDestroy() {
  // Taken away between its start and its end: the world must not stay dark and shut.
  if (!std::exchange(_isLocked, false)) return;
  RestoreLight();
  Utils::InputLock::Unlock(true, 1);
}

Routine MontageSunset::DoScene() {
  float alpha = 0;
  co_await FadeToBlack(alpha);

  SetMusicVolume(1);
  if (BarnHelpers::Instance) BarnHelpers::Instance->Disable3dCameras();
  RenderSettings::Current().ambientLight = AmbientDuringMontage;
  MakeSunset();
  co_await EndOfFrame();

  while (alpha > 0) {
    alpha -= Time::Delta() * FadeSpeed;
    SetCanvasAlpha(alpha);
    co_await EndOfFrame();
  }

  for (float elapsed = 0; elapsed < HoldSeconds; elapsed += Time::Delta()) {
    if (IsBackKeyHeld()) {
      ExitScene();
      co_return;
    }
    co_await EndOfFrame();
  }

  co_await FadeToBlack(alpha);
  ExitScene();
}

Routine MontageSunset::FadeToBlack(float& alpha) {
  while (alpha < 1) {
    alpha += Time::Delta() * FadeSpeed;
    SetCanvasAlpha(alpha);
    SetMusicVolume(1 - alpha);
    co_await EndOfFrame();
  }
}

void MontageSunset::MakeSunset() {
  const auto sunsetTemplate = WDCore::AssetLoader::Load<Object>(std::string(SunsetTemplate));
  if (!sunsetTemplate) {
    Logger::Error("Failed to load the sunset scene");
    return;
  }
  _sunset = Instantiate(sunsetTemplate, GetObject());
  // The scene is laid out in metres about the world's origin, like the barn, and its camera glides
  // between world poses; under the UI it would otherwise shrink to UI units and move with the
  // screen.
  const Vec3 parentScale = GetObject().WorldScale();
  _sunset->SetLocalScale(Vec3(1) / glm::max(parentScale, Vec3(1e-6f)));
  _sunset->SetPosition(Vec3(0));
  _sunset->SetRotation(Quat(1, 0, 0, 0));
  // The scene's template is inactive, so that its parts wake only now, in their true places.
  _sunset->SetActive(true);
}

void MontageSunset::ExitScene() {
  if (std::exchange(_exited, true)) return;
  SetMusicVolume(0);
  SetCanvasAlpha(1);
  RaiseMontageComplete();
  RestoreLight();
  Utils::InputLock::Unlock(true, 1);
  _isLocked = false;
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
  GetObject().Destroy();
}

void MontageSunset::RestoreLight() {
  // The sunset brings its own sky and air; the barn gets back all that it had.
  RenderSettings::Current() = _origSettings;
  RenderSettings::Current().ambientLight = _origAmbientColor;
}

Ref<AudioSource> MontageSunset::Music() const {
  return MusicSource ? MusicSource->Get<AudioSource>() : nullptr;
}

void MontageSunset::SetMusicVolume(float volume) {
  if (const Ref<AudioSource> music = Music()) music->SetVolume(std::clamp(volume, 0.f, 1.f));
}

void MontageSunset::SetCanvasAlpha(float alpha) {
  if (!BlackCanvas) return;
  if (const Ref<Widget> canvas = BlackCanvas->Get<Widget>())
    canvas->SetAlpha(std::clamp(alpha, 0.f, 1.f));
}
