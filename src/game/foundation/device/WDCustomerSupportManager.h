// The entry points of customer support. No service stands behind them, so they only log, and there
// is never a new message.
#pragma once

#include <functional>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/core/WDBehaviour.h"

class WDCustomerSupportManager : public WDBehaviour {
 public:
  static inline Ref<WDCustomerSupportManager> Instance;

  void Initialize() {}
  void ShowFaqs() const;
  void StartConversation(std::string_view preFill) const;
  void CheckForNewConversationMessages(std::function<void(bool)> onCheckComplete);
  // A service's answer to that check.
  void didReceiveNotificationCount(int count);

 private:
  void WDAwake() override { Instance = this; }

  bool _isInitialized = false;
  std::function<void(bool)> _onNotifCountReceivedAction;
};
