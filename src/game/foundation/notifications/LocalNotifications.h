// Numbers the scheduled notifications and keeps their ledger. A desktop shows none of them; this is
// where a phone would hand them to its system.
#pragma once

#include <string_view>

#include "game/foundation/notifications/ScheduledLocalNotificationLedger.h"

namespace Wendrel::Notifications {

class LocalNotifications {
 public:
  static constexpr std::string_view ScheduleNotificationsKey = "notifications.scheduledNotifs";
  static constexpr ScheduledLocalNotificationLedger Ledger{ScheduleNotificationsKey};

  static void Initialize() {}
  // Replaces the earlier notification of its type, and answers its id.
  static int Schedule(std::string_view title, std::string_view message, double delayInSeconds,
                      NotificationType type = {}, std::string_view soundName = {});
  static void Cancel(int notifId);
  static void CancelAll(std::string_view notifType);
  static void CancelAll();
};

}  // namespace Wendrel::Notifications
