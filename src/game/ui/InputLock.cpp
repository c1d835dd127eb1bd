#include "game/ui/InputLock.h"

#include "engine/scene/World.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"

namespace Utils::InputLock {
namespace {

struct LockState : System {
  LockState() : System(Order::Ui) {}
  int depthCounter = 0;
  bool isHidden = false;
  std::optional<LocalizedString> message;
};

LockState& TheLock() { return World::Current().Get<LockState>(); }

}  // namespace

void Lock(bool isHidden) { Lock(std::nullopt, isHidden); }

void Lock(std::optional<LocalizedString> message, bool isHidden) {
  Logger::Debug("Enable input lock to depth " + std::to_string(++TheLock().depthCounter));
  TheLock().message = std::move(message);
  TheLock().isHidden = isHidden;
}

void Lock(std::optional<LocalizedString> message, float timeScale) {
  Lock(std::move(message), false, timeScale);
}

void Lock(std::optional<LocalizedString> message, bool isHidden, float timeScale) {
  Lock(std::move(message), isHidden);
  WDUtils::SetTimeScale(timeScale);
}

// A release that nobody took a level for changes nothing: it would otherwise leave a later lock
// closed after its own release, or set the time scale of a game that someone else has paused.
void Unlock(bool force, float timeScale) {
  LockState& lock = TheLock();
  if (!force && lock.depthCounter == 0) return;
  lock.depthCounter = force ? 0 : lock.depthCounter - 1;
  Logger::Debug("Deactivate input thief to depth " + std::to_string(lock.depthCounter));
  if (IsLocked()) return;
  lock.message.reset();
  lock.isHidden = false;
  WDUtils::SetTimeScale(timeScale);
}

bool IsLocked() { return TheLock().depthCounter > 0; }
bool IsHidden() { return TheLock().isHidden; }
const std::optional<LocalizedString>& Message() { return TheLock().message; }

}  // namespace Utils::InputLock
