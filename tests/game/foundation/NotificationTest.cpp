/*
 * Checks how local notifications are scheduled, replaced and cancelled, judged by the JSON ledger
 * they leave in the device settings rather than by what the calls return. Each test schedules
 * through LocalNotifications or NotificationManager and then reads the ledger back through Stored
 * or Due. Due times are absolute and counted from the current time, so the fixture makes the clock
 * virtual before it sets up the manager, and tests move time on by hand.
 */
#include "engine/base/Clock.h"
#include "game/data/static/Upgrade.h"
#include "game/foundation/core/DeviceSettings.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/LocalNotifications.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "tests/support/PlatformTest.h"

using namespace std::chrono;
using namespace testing;
using Wendrel::Notifications::LocalNotifications;
using Wendrel::Utils::DeviceSettings;

namespace {

constexpr std::string_view LedgerKey = "notifications.scheduledNotifs";

class Reminders : public PlatformTest {
 protected:
  Reminders() {
    // Starting at midnight on the 1st lets a delay be read straight off the due time: 7200 seconds
    // becomes "01 02:00".
    Clock::MakeVirtual(sys_days(2027y / May / 1));
    iLoc::Initialize(Assets::Get<LocalizationConfig>(LocalizationConfig::AssetPath));
    NotificationManager::Initialize();
  }
  ~Reminders() override {
    iLoc::Instance = nullptr;
    Clock::MakeReal();
  }

  std::string Stored() { return device->Settings().GetString(LedgerKey); }
  // Each stored entry as its type and the day and time at which it is due.
  std::vector<std::string> Due() {
    std::vector<std::string> due;
    for (const JsonView& entry : JsonView::Parse(Stored(), "ledger")["entries"].Elements()) {
      // From "2027-05-01 00:01:00Z" this skips the eight characters "2027-05-" and keeps "01
      // 00:01", without the seconds.
      due.push_back((entry["type"].IsNull() ? "none" : entry.Get<std::string>("type")) + " " +
                    entry.Get<std::string>("dt").substr(8, 8));
    }
    return due;
  }
};

TEST_F(Reminders, ATypeReplacesItselfAndWhatIsPastIsDropped) {
  const int id = LocalNotifications::Schedule("", "", 60);
  EXPECT_EQ(Stored(), R"({"entries":[{"id":)" + std::to_string(id) +
                          R"(,"type":null,"dt":"2027-05-01 00:01:00Z"}]})");
  NotificationManager::ScheduleLocalNotification({}, 3600, NotificationTypes::DAILY_BONUS);
  // The second bonus takes the place of the first, so 02:00 stays and 01:00 goes. An empty type
  // cancels neither this entry nor the one stored with a null type.
  NotificationManager::ScheduleLocalNotification({}, 7200, NotificationTypes::DAILY_BONUS);
  LocalNotifications::CancelAll("");
  EXPECT_THAT(Due(), ElementsAre("none 01 00:01", "DAILY_BONUS 01 02:00"));

  Clock::Advance(minutes(1));
  // No entry has this type, yet the call still clears out the untyped one, which is due at exactly
  // the present minute.
  LocalNotifications::CancelAll(NotificationTypes::FOAL_TRAINING);
  EXPECT_THAT(Due(), ElementsAre("DAILY_BONUS 01 02:00"));
}

TEST_F(Reminders, TheSwitchCancelsAllAndBringsBackTheRetentionReminders) {
  NotificationManager::ScheduleLocalNotification({}, 60);
  DeviceSettings::SetEnabled("setting.notifications", false);
  // While the switch is off, nothing new may enter the ledger, and changing an unrelated setting
  // must not bring the reminders back.
  NotificationManager::CreateRetentionNotifications();
  DeviceSettings::SetEnabled("setting.music", true);
  EXPECT_THAT(Due(), IsEmpty());

  DeviceSettings::SetEnabled("setting.notifications", true);
  EXPECT_THAT(Due(),
              ElementsAre("COME_BACK_D1 02 00:00", "COME_BACK_D2 03 00:00", "COME_BACK_D3 04 00:00",
                          "COME_BACK_D7 08 00:00", "COME_BACK_D14 15 00:00",
                          "COME_BACK_D21 22 00:00", "COME_BACK_D30 30 00:00"));
}

TEST_F(Reminders, AnUpgradeGetsOneOnlyWhenItEndsWellAfterTheLast) {
  Upgrade upgrade;
  upgrade.name = "storeCash1";
  upgrade.tier = 3;
  // Minute 10 is kept. Minute 11 is just one minute later and 5 is earlier, so both are passed
  // over; 12 is two minutes after the last one kept. The stored type ends in tier and category, as
  // in 3-4.
  for (const auto& [category, minutes] : {std::pair{"1", 10}, {"2", 11}, {"3", 5}, {"4", 12}}) {
    upgrade.category = category;
    upgrade.import_time = minutes;
    NotificationManager::ScheduleUpgradeNotification(upgrade);
  }
  EXPECT_THAT(Due(), ElementsAre("UPGRADE_COMPLETE-3-1 01 00:10", "UPGRADE_COMPLETE-3-4 01 00:12"));
  // The upgrade still holds category 4 from the loop's last pass, so that entry goes and category
  // 1 stays.
  NotificationManager::CancelUpgradeNotification(upgrade);
  EXPECT_THAT(Due(), ElementsAre("UPGRADE_COMPLETE-3-1 01 00:10"));
}

TEST_F(Reminders, AnIdThatIsTakenIsDrawnAgain) {
  for (int i = 0; i < 3; ++i) {
    // The same seed repeats the same draws, so the second and third calls first meet an id already
    // in the ledger.
    Random::Seed(1);
    LocalNotifications::Schedule("", "", 60);
  }
  EXPECT_THAT(Due(), SizeIs(3));
}

TEST_F(Reminders, AnUnreadableLedgerIsAnEmptyOne) {
  // Broken JSON, JSON that is not an object, and an entry whose date cannot be read: each costs
  // one log line, and the new entry then stands alone.
  for (const char* text : {"{", "null", R"({"entries":[{"id":1,"type":null,"dt":"soon"}]})"}) {
    device->Settings().SetString(LedgerKey, text);
    LocalNotifications::Schedule("", "", 60);
    EXPECT_THAT(Due(), SizeIs(1));
    EXPECT_THAT(log.Take(), SizeIs(1));
  }
}

}  // namespace
