/*
 * Turns game events into reminders and hands them to LocalNotifications, which gives out the ids
 * and keeps the times. Scheduling runs through one method that checks the player's setting;
 * cancelling does not depend on it. Initialize listens for that setting, so switching it on
 * schedules the retention reminders and switching it off cancels everything pending. The end time
 * of the last upgrade reminder is shared state that thins out those falling close together.
 */
#include "game/foundation/notifications/NotificationManager.h"

#include <array>

#include <fmt/format.h>

#include "game/data/static/Upgrade.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/LocalNotifications.h"

using Wendrel::Notifications::LocalNotifications;
using Wendrel::Utils::DateTime;
using Wendrel::Utils::DeviceSettings;

namespace {

constexpr double SecondsPerMinute = 60;
constexpr double SecondsPerDay = 86'400;

struct Reminder {
  std::string_view key;
  int days;
  std::string_view type;
};

// Each has a type of its own, so scheduling the set again moves the reminders on instead of adding
// a second set.
constexpr std::array<Reminder, 7> RetentionReminders{{
    {"LocalRetentionNotif_DayOne", 1, NotificationTypes::COME_BACK_D1},
    {"LocalRetentionNotif_DayTwo", 2, NotificationTypes::COME_BACK_D2},
    {"LocalRetentionNotif_DayThree", 3, NotificationTypes::COME_BACK_D3},
    {"LocalRetentionNotif_DaySeven", 7, NotificationTypes::COME_BACK_D7},
    {"LocalRetentionNotif_DayFourteen", 14, NotificationTypes::COME_BACK_D14},
    {"LocalRetentionNotif_DayTwentyOne", 21, NotificationTypes::COME_BACK_D21},
    {"LocalRetentionNotif_DayThirty", 29, NotificationTypes::COME_BACK_D30},
}};

Wendrel::Logger logger("NotificationManager");
// Identifies the subscription to the setting, so that Initialize can take it back.
Referable switchListener;
DateTime lastScheduledUpgradeTime = DateTime::MinValue();

// Tier and category belong to the type, so replacing or cancelling leaves the reminders of other
// upgrades alone: tier 2 of category X gives UPGRADE_COMPLETE-2-X.
std::string TypeOf(const Upgrade& upgrade) {
  return fmt::format("{}-{}-{}", NotificationTypes::UPGRADE_COMPLETE, upgrade.tier,
                     upgrade.category);
}

void OnSettingChanged(std::string_view settingName, bool isOn) {
  if (settingName != NotificationManager::NotificationSettingKey) return;
  isOn ? NotificationManager::CreateRetentionNotifications()
       : NotificationManager::CancelAllLocalNotifications();
}

}  // namespace

void NotificationManager::Initialize() {
  LocalNotifications::Initialize();
  // The earliest time there is, so the first upgrade passes the one-minute test.
  lastScheduledUpgradeTime = DateTime::MinValue();
  // Taken back first, so that a repeated Initialize does not leave the listener subscribed twice.
  DeviceSettings::OnSettingChanged.Unsubscribe(switchListener);
  DeviceSettings::OnSettingChanged.Subscribe(switchListener, OnSettingChanged);
}

bool NotificationManager::AreNotificationsEnabled() {
  return DeviceSettings::IsEnabled(NotificationSettingKey, true);
}

void NotificationManager::ScheduleLocalNotification(const LocalizedString& message,
                                                    double timeInSecs,
                                                    std::optional<std::string_view> type,
                                                    bool /*playSound*/) {
  if (!AreNotificationsEnabled()) return;
  const int id = LocalNotifications::Schedule(NotifTitle, message, timeInSecs, type);
  logger.Debug(fmt::format("Scheduled local notif {}{} in {} seconds ({})", id,
                           type ? fmt::format(" ({})", *type) : "", timeInSecs,
                           message.ToString()));
}

void NotificationManager::ScheduleUpgradeNotification(const Upgrade& upgrade) {
  const double seconds = upgrade.import_time * SecondsPerMinute;
  const DateTime endTime = DateTime::Now().AddSeconds(seconds);
  // With the last reminder due at 12:00:00, an upgrade ending at 12:01:00 or earlier gets none,
  // and one ending at 12:01:01 does.
  if (endTime <= lastScheduledUpgradeTime.AddMinutes(1)) return;
  // The type travels as a view; the string from TypeOf lives until this call returns.
  ScheduleLocalNotification(
      iLoc::T("localNotifUpgradeComplete", {"upgrade", iLoc::T(upgrade.name)}), seconds,
      TypeOf(upgrade));
  lastScheduledUpgradeTime = endTime;
}

// Goes by type, since the ids given out on scheduling are not kept here.
void NotificationManager::CancelUpgradeNotification(const Upgrade& upgrade) {
  const std::string type = TypeOf(upgrade);
  logger.Debug(fmt::format("Requesting cancelation of all scheduled {} type notifications", type));
  LocalNotifications::CancelAll(type);
}

void NotificationManager::CreateRetentionNotifications() {
  for (const auto& [key, days, type] : RetentionReminders) {
    ScheduleLocalNotification(iLoc::T(key), days * SecondsPerDay, type);
  }
}

void NotificationManager::CreateSeasonNotifications() {
  logger.Warning("TODO - CREATE LOCAL NOTIFS???");
}

void NotificationManager::CancelAllLocalNotifications() {
  logger.Debug("Canceling all notifications");
  LocalNotifications::CancelAll();
}
