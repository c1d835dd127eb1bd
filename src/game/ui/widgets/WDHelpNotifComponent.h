// The badge on the support button: it shows while the support service has new messages.
#pragma once

#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class WDHelpNotifComponent : public Component {
 public:
  static inline Wendrel::Utils::WDEvent<bool> OnCheckForConversationEvent;
  static void CheckForConversationCallback(bool hasNotifs) {
    OnCheckForConversationEvent.Raise(hasNotifs);
  }

 private:
  void Start() override;
  void OnDestroy() override;
  void OnConversationChecked(bool hasNotifs);
};
