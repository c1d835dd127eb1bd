/*
 * Keeps the pending notifications by reading the stored text, changing a copy and writing the
 * whole back. Entries whose time has come are dropped on reading and on writing, so callers get
 * only ids that were still due at that moment. Parse and SetLedger must agree on the names of the
 * JSON fields.
 */
#include "game/foundation/notifications/ScheduledLocalNotificationLedger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/JsonView.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace Wendrel::Notifications {

using engine::Json;
using engine::JsonView;
using Utils::DateTime;

void ScheduledLocalNotificationLedger::Add(int notifId, const DateTime& time,
                                           NotificationType notifType) const {
  Ledger ledger = GetLedger();
  // Past entries are already gone here, so their ids can be used again.
  if (std::ranges::find(ledger, notifId, &LedgerEntry::id) != ledger.end()) return;
  // The type arrives as a view, so the entry keeps a copy of its own.
  ledger.push_back({notifId, std::optional<std::string>(notifType), time});
  SetLedger(std::move(ledger));
}

void ScheduledLocalNotificationLedger::Remove(int notifId) const {
  Ledger ledger = GetLedger();
  std::erase_if(ledger, [&](const LedgerEntry& entry) { return entry.id == notifId; });
  SetLedger(std::move(ledger));
}

std::vector<int> ScheduledLocalNotificationLedger::GetNotifIds() const {
  std::vector<int> ids;
  for (const LedgerEntry& entry : GetLedger()) ids.push_back(entry.id);
  return ids;
}

std::vector<int> ScheduledLocalNotificationLedger::GetNotifIds(NotificationType notifType) const {
  std::vector<int> ids;
  for (const LedgerEntry& entry : GetLedger()) {
    // An absent type matches the entries stored without one, not all entries.
    if (entry.type == notifType) ids.push_back(entry.id);
  }
  return ids;
}

auto ScheduledLocalNotificationLedger::GetLedger() const -> Ledger {
  const std::string text = platform::Current().Settings().GetString(_playerPrefKey);
  if (text.empty()) return {};
  try {
    Ledger ledger = Parse(text);
    const size_t stored = ledger.size();
    Prune(ledger);
    // Written back only when something was dropped, so a plain read leaves the setting alone.
    if (ledger.size() < stored) SetLedger(ledger);
    return ledger;
  } catch (const std::exception& error) {
    ::Logger::Warning(error.what());
    // Replaces the unreadable text, so that the next read does not fail on it again.
    RemoveAll();
    return {};
  }
}

void ScheduledLocalNotificationLedger::SetLedger(Ledger ledger) const {
  // Time may have passed since the read, and a new entry may already be due, as with a delay of
  // zero; neither is stored.
  Prune(ledger);
  Json entries = Json::array();
  for (const LedgerEntry& entry : ledger) {
    entries.push_back({{"id", entry.id},
                       {"type", entry.type ? Json(*entry.type) : Json()},
                       {"dt", entry.dt.ToString()}});
  }
  platform::Current().Settings().SetString(_playerPrefKey, Json{{"entries", entries}}.dump());
}

auto ScheduledLocalNotificationLedger::Parse(std::string_view text) -> Ledger {
  Ledger ledger;
  for (const JsonView& entry :
       JsonView::Parse(text, "the notification ledger")["entries"].Elements()) {
    const JsonView type = entry["type"];
    ledger.push_back({entry.Get<int>("id"),
                      type.IsNull() ? std::nullopt : std::optional(type.As<std::string>()),
                      DateTime::Parse(entry.Get<std::string>("dt"))});
  }
  return ledger;
}

void ScheduledLocalNotificationLedger::Prune(Ledger& ledger) {
  std::erase_if(ledger, [now = DateTime::Now()](const auto& entry) { return entry.dt <= now; });
}

}  // namespace Wendrel::Notifications
