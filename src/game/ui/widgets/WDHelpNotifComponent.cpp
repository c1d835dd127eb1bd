/*
 * Hides the badge at the start and asks the support manager for new messages. The answer comes to
 * a static callback, which has no component at hand and so passes it through the static event.
 */
#include "game/ui/widgets/WDHelpNotifComponent.h"

#include "engine/scene/Schema.h"
#include "game/foundation/device/WDCustomerSupportManager.h"

PLAIN_COMPONENT(WDHelpNotifComponent);

void WDHelpNotifComponent::Start() {
  GetObject().SetActive(false);
  // Subscribes before asking, so that even an immediate answer is heard.
  OnCheckForConversationEvent.Subscribe(this, &WDHelpNotifComponent::OnConversationChecked);
  if (WDCustomerSupportManager::Instance) {
    WDCustomerSupportManager::Instance->CheckForNewConversationMessages(
        &WDHelpNotifComponent::CheckForConversationCallback);
  }
}

// The static event outlives the component.
void WDHelpNotifComponent::OnDestroy() { OnCheckForConversationEvent.Unsubscribe(this); }

void WDHelpNotifComponent::OnConversationChecked(bool hasNotifs) {
  GetObject().SetActive(hasNotifs);
}
