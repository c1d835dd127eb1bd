/*
 * Opens and closes a panel by scaling its container between 0 and 1, with the scrim on from the
 * start of the growth to the end of the shrinking. Awake puts the panel into its closed state, so
 * it stays out of sight until Show is called. Calls for help go on to WDCustomerSupportManager and
 * do nothing when it has no instance.
 */
#include "game/ui/screens/CustomerSupportScreen.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/device/WDCustomerSupportManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/screens/OutwardLinkComponent.h"

namespace {}  // namespace

COMPONENT(CustomerSupportScreen) {
  FIELDS(Scrim, Container, CloseButton);
  HANDLERS(Show, Hide, OnCloseButtonPressed, OnTweetButtonPressed, OnTwitter, OnFaqButtonPressed,
           OnConversationButtonPressed, RequestCsPermissions);
}

void CustomerSupportScreen::Awake() {
  HideBacking();
  // Hide ends at the same scale of 0, so the first opening grows from the same state as later
  // ones.
  Container->SetLocalScale(0);
}

void CustomerSupportScreen::Show() {
  ShowBacking();
  Tweens::Scale(Container, 1, ScaleTime);
}

void CustomerSupportScreen::Hide() {
  Tweens::Scale(Container, 0, ScaleTime);
  // The wait is as long as the tween, 0.3 s, and both use ScaleTime so that the scrim does not
  // vanish before the container has shrunk.
  CallLater(ScaleTime, [this] { HideBacking(); });
}

void CustomerSupportScreen::ShowBacking() { Scrim->SetActive(true); }
void CustomerSupportScreen::HideBacking() { Scrim->SetActive(false); }

void CustomerSupportScreen::OnCloseButtonPressed(Ref<Object> /*btn*/) { Hide(); }

void CustomerSupportScreen::OnTweetButtonPressed() {
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupExitTwitter"),
                                           BetterPopupButton("YES", this, [this] { OnTwitter(); }));
}

void CustomerSupportScreen::OnTwitter() {
  // Reached from the popup's YES, so the sound belongs to that answer.
  AudioManager::ButtonSound();
  OutwardLinkComponent::Open(OutwardLinkComponent::TwitterKey);
}

void CustomerSupportScreen::OnFaqButtonPressed() { AudioManager::ButtonSound(); }
void CustomerSupportScreen::OnConversationButtonPressed() { AudioManager::ButtonSound(); }

void CustomerSupportScreen::ShowFaqs() {
  if (WDCustomerSupportManager::Instance) WDCustomerSupportManager::Instance->ShowFaqs();
}

void CustomerSupportScreen::ShowConversation() {
  if (WDCustomerSupportManager::Instance) WDCustomerSupportManager::Instance->StartConversation("");
}

void CustomerSupportScreen::PromptForPermissions() {
  ScreenManager::Instance->CreateFTUEPopup(
      LocalizationKey("PERMISSIONS NEEDED"), LocalizationKey("popupcspermissions"),
      PopupButton("TRY AGAIN", GetObject(), "RequestCsPermissions"), true);
}
