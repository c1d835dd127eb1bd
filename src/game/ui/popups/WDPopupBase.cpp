#include "game/ui/popups/WDPopupBase.h"

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"

namespace {

constexpr float ScaleTime = 0.3f;
constexpr float OpeningDelay = 0.01f;

}  // namespace

COMPONENT(WDPopupBase) { FIELDS(Scrim, PopupContainer); }

void WDPopupBase::PopupInit(bool allowClose) { AllowClosing = allowClose; }

void WDPopupBase::ClosePopup() {
  _hasChosen = true;
  GetObject().Destroy();
}

void WDPopupBase::Awake() {
  PopupInit(true);
  PopupContainer->SetLocalScale(0);
}

void WDPopupBase::Update() {
  if (AllowClosing && Input::KeyWentUp(Key::Back)) ClosePopup();
}

Tween WDPopupBase::ScaleIn() {
  return Tweens::Scale(PopupContainer, 1, ScaleTime).SetDelay(OpeningDelay).SetEase(Ease::OutBack);
}

Tween WDPopupBase::ScaleOut() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  return Tweens::Scale(PopupContainer, 0, ScaleTime)
      .SetEase(Ease::OutExpo)
      .OnComplete(this, &WDPopupBase::ClosePopup);
}

void WDPopupBase::ShowButton(Object& button, const PopupButton* description) {
  button.SetActive(description != nullptr);
  if (description) button.Find("Label")->Get<Label>()->SetText(description->ButtonLabel);
}
