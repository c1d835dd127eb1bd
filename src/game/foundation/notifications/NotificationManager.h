// The game's reminders: of itself, of finished timers and of the leaderboards. Nothing is scheduled
// while the player has switched them off.
#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/localisation/LocalizedString.h"
#include "game/foundation/notifications/NotificationTypes.h"

struct Upgrade;

class NotificationManager {
 public:
  static constexpr std::string_view NotificationSettingKey = "setting.notifications";
  static constexpr std::string_view NotifTitle = "Stallory";

  static void Initialize();
  static bool AreNotificationsEnabled();

  // `type` is one of NotificationTypes. Notifications make no sound, whatever `playSound` says.
  static void ScheduleLocalNotification(const LocalizedString& message, double timeInSecs,
                                        std::optional<std::string_view> type = {},
                                        bool playSound = true);
  // An upgrade gets none unless it ends more than a minute after the last one that did.
  static void ScheduleUpgradeNotification(const Upgrade& upgrade);
  static void CancelUpgradeNotification(const Upgrade& upgrade);

  static void CreateRetentionNotifications();
  static void CreateSeasonNotifications();
  static void CancelAllLocalNotifications();
  // The game has come back. Nothing has been shown that would need clearing.
  static void Clear() {}
};
