// The notifications that are still to come, as JSON in a stored setting. Every operation reads it
// afresh, and a text that is no ledger counts as an empty one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/DateTime.h"

namespace Wendrel::Notifications {

using NotificationType = std::optional<std::string_view>;

class ScheduledLocalNotificationLedger {
 public:
  explicit constexpr ScheduledLocalNotificationLedger(std::string_view playerPrefKey)
      : _playerPrefKey(playerPrefKey) {}

  // Does nothing when the id is taken.
  void Add(int notifId, const Utils::DateTime& time, NotificationType notifType) const;
  void Remove(int notifId) const;
  void RemoveAll() const { SetLedger({}); }
  std::vector<int> GetNotifIds() const;
  std::vector<int> GetNotifIds(NotificationType notifType) const;

 private:
  struct LedgerEntry {
    int id;
    std::optional<std::string> type;
    Utils::DateTime dt;
  };
  using Ledger = std::vector<LedgerEntry>;

  Ledger GetLedger() const;
  void SetLedger(Ledger ledger) const;
  static Ledger Parse(std::string_view text);
  static void Prune(Ledger& ledger);

  std::string_view _playerPrefKey;
};

}  // namespace Wendrel::Notifications
