/*
 * Each button asks in a small popup before the player leaves the game, and its YES button calls
 * the method that opens the page.
 */
#include "game/ui/screens/CreditsScreenScript.h"

#include "engine/scene/Schema.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/screens/OutwardLinkComponent.h"

// The two opening methods are registered beside the click handlers; calling one of them directly
// skips the question.
COMPONENT(CreditsScreenScript) { HANDLERS(OnLikeClicked, OnFollowClicked, OnFacebook, OnTwitter); }

void CreditsScreenScript::OnLikeClicked() {
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("popupExitFacebook"), BetterPopupButton("YES", this, [this] { OnFacebook(); }));
}

void CreditsScreenScript::OnFollowClicked() {
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupExitTwitter"),
                                           BetterPopupButton("YES", this, [this] { OnTwitter(); }));
}

void CreditsScreenScript::OnFacebook() {
  OutwardLinkComponent::Open(OutwardLinkComponent::FacebookKey);
}

void CreditsScreenScript::OnTwitter() {
  OutwardLinkComponent::Open(OutwardLinkComponent::TwitterKey);
}
