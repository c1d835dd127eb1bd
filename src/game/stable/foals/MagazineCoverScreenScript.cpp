/*
 * Builds a posed 3D foal, renders it through its own camera into the cover's picture, and handles
 * sharing and leaving. Start hides the HUD and creates the model and its render texture;
 * OnContinueClicked goes back and shows the HUD again. Sharing takes a screenshot with both
 * buttons hidden and passes it on from a callback.
 */
#include "game/stable/foals/MagazineCoverScreenScript.h"

#include <utility>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/UiRoot.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/dressing/HorseAnimationHelper.h"
#include "game/stable/dressing/HorseTextureHelper.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace {}  // namespace

COMPONENT(MagazineCoverScreenScript) {
  FIELDS(ExitButton, ShareButton, FoalPicture);
  // May be left unset, so MakeFoal3D checks it before use.
  OPTIONAL_FIELDS(FoalNameLabel);
  HANDLERS(OnContinueClicked, OnShareButtonPressed);
}

// An empty link adds nothing, not even the separating space.
std::string MagazineCoverScreenScript::ShareText(std::string_view link) {
  std::string text = iLoc::T(ShareTextKey).ToString();
  if (!link.empty()) text += " " + std::string(link);
  return text;
}

void MagazineCoverScreenScript::Start() {
  if (HUDScript::Instance) HUDScript::Instance->HideHUD();
  ExitButton->SetActive(false);
  MakeFoal3D();
  // The exit button rises into view after ExitButtonDelay, or shows at once when there is no
  // ScreenManager to animate it.
  if (ScreenManager::Instance) {
    StartRoutine(
        ScreenManager::Instance->CustomTransitionUpFromBottom(ExitButton, ExitButtonDelay));
  } else {
    ExitButton->SetActive(true);
  }
}

// Covers a screen that is taken away without a tap on the exit button.
void MagazineCoverScreenScript::OnDestroy() {
  if (_Foal3D) _Foal3D->Destroy();
}

void MagazineCoverScreenScript::MakeFoal3D() {
  const auto foal = UserHorseManager::GetFoalIfExists();
  if (FoalNameLabel) FoalNameLabel->SetText(foal ? foal->name() : std::string());

  const auto foalTemplate = WDCore::AssetLoader::Load<Object>(std::string(Foal3DTemplate));
  // The cover stays up without its model; the name has already been set and the buttons still
  // work.
  if (!foalTemplate) {
    Logger::Error("Failed to load the cover's foal");
    return;
  }
  _Foal3D = Instantiate(foalTemplate, GetObject());
  _Foal3D->SetLocalScale(Foal3DScale);
  // The children are found by name, so these strings must match the prefab's. A child that isn't
  // found only skips its own step.
  if (const Ref<Object> model = _Foal3D->FindBelow("AlmostGrownUpFoal")) {
    if (const auto animation = model->GetInChildren<HorseAnimationHelper>(true))
      animation->GoToFrozenIdle();
  }
  if (const Ref<Object> cameraObject = _Foal3D->FindBelow("3DCAMERA")) {
    cameraObject->SetLocalPosition(CameraPosition);
    cameraObject->SetLocalRotation(Quat(1, 0, 0, 0));
    // The camera draws into the cover's picture, sharp at the screen's own pixels.
    if (const Ref<Camera> camera = cameraObject->Get<Camera>()) {
      // Rounded up, so that a fractional size doesn't leave the texture smaller than the picture:
      // 300.2 units at 1.5 pixels each are 450.3, which becomes 451.
      const Vec2 pixels = glm::ceil(FoalPicture->Size() * UiRoot::PixelsPerUnit());
      _foalTexture = std::make_shared<RenderTexture>(Int2(pixels));
      camera->target = _foalTexture;
      FoalPicture->SetTexture(_foalTexture);
    }
  }
  // Without a foal the model keeps the textures of its prefab.
  const auto dressing = _Foal3D->GetInChildren<HorseTextureHelper>(true);
  if (dressing && foal) dressing->SetUserHorseTextures(foal, false);
}

void MagazineCoverScreenScript::OnContinueClicked() {
  // The first tap gets the old value, false, and goes on; later taps get true and stop, so GoBack
  // runs only once.
  if (std::exchange(_isLeaving, true)) return;
  AudioManager::ButtonSound();
  if (ScreenManager::Instance) {
    // Set before GoBack, so that going back leads to the foal's training page.
    ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_FOALTRAINING);
    ScreenManager::Instance->GoBack(false);
  }
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
  if (_Foal3D) _Foal3D->Destroy();
}

// The buttons stay out of the picture, and come back once the device has been handed it.
void MagazineCoverScreenScript::OnShareButtonPressed() {
  // Checked before the buttons are hidden, since only the screenshot's callback brings them back.
  if (!WDScreenshotMaker::Instance) return;
  SetButtonsVisible(false);
  WDScreenshotMaker::Instance->GetScreenshot(this, [this](std::shared_ptr<const Image> picture) {
    const std::string link = platform::Current().Deployment().Text(ShareLinkKey);
    if (WDNativeUtils::Instance) WDNativeUtils::Instance->ShareMedia(ShareText(link), picture);
    // Outside the check above, so the buttons return even when there is nothing to share through.
    SetButtonsVisible(true);
  });
  AudioManager::ButtonSound();
}

void MagazineCoverScreenScript::SetButtonsVisible(bool visible) {
  ShareButton->SetActive(visible);
  ExitButton->SetActive(visible);
}
