/*
 * Logs the requests for support and answers the check for new messages through a callback. While
 * _isInitialized is false the answer is an immediate false; otherwise the callback waits until
 * didReceiveNotificationCount takes it.
 */
#include "game/foundation/device/WDCustomerSupportManager.h"

#include <utility>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"

PLAIN_COMPONENT(WDCustomerSupportManager);

void WDCustomerSupportManager::ShowFaqs() const { Logger::Info("Showing the FAQs", "cyan"); }

void WDCustomerSupportManager::StartConversation(std::string_view preFill) const {
  Logger::Info(fmt::format("Starting a conversation: {}", preFill), "cyan");
}

void WDCustomerSupportManager::CheckForNewConversationMessages(
    std::function<void(bool)> onCheckComplete) {
  if (_isInitialized) {
    // There is one slot, so a second check made before the count arrives replaces the first
    // callback.
    _onNotifCountReceivedAction = std::move(onCheckComplete);
  } else {
    // Called before this method returns, so the caller must be ready for the answer by then. An
    // empty function would throw here.
    onCheckComplete(false);
  }
}

void WDCustomerSupportManager::didReceiveNotificationCount(int count) {
  Logger::Debug(fmt::format("{} new support messages", count));
  // The slot is emptied before the call, so a callback runs once per check and may itself start a
  // new one. A count of 3 answers true, 0 answers false.
  if (const auto waiting = std::exchange(_onNotifCountReceivedAction, nullptr)) waiting(count != 0);
}
