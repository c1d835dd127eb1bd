#include "game/foundation/notifications/LocalNotifications.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Random.h"
#include "game/foundation/core/Logger.h"

namespace Wendrel::Notifications {
namespace {

constexpr int IdCount = 10'000;
// A reminder's id is bookkeeping, not a rule of the game: it draws from a stream of its own, so
// that scheduling one leaves the game's own draws, and with them a seed's replay, as they were.
constexpr uint64_t IdSeed = 0x5EED'1D5;

Logger logger("LocalNotifications");

int DrawFreeId(const std::vector<int>& taken) {
  static engine::RandomStream ids(IdSeed);
  const bool isOneFree = taken.size() < IdCount;
  while (true) {
    const int id = ids.Range(0, IdCount);
    if (!isOneFree || std::ranges::find(taken, id) == taken.end()) return id;
  }
}

}  // namespace

int LocalNotifications::Schedule(std::string_view /*title*/, std::string_view /*message*/,
                                 double delayInSeconds, NotificationType type,
                                 std::string_view /*soundName*/) {
  if (type && !type->empty()) CancelAll(*type);
  const int id = DrawFreeId(Ledger.GetNotifIds());
  Ledger.Add(id, Utils::DateTime::Now().AddSeconds(delayInSeconds), type);
  logger.Debug(fmt::format("Scheduled notif {}", id));
  return id;
}

void LocalNotifications::Cancel(int notifId) {
  Ledger.Remove(notifId);
  logger.Debug(fmt::format("Canceled notif {}", notifId));
}

void LocalNotifications::CancelAll(std::string_view notifType) {
  for (const int id : Ledger.GetNotifIds(notifType)) Cancel(id);
}

void LocalNotifications::CancelAll() {
  for (const int id : Ledger.GetNotifIds()) Cancel(id);
  Ledger.RemoveAll();
}

}  // namespace Wendrel::Notifications
