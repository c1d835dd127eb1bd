// Runs a check once, when the game comes back to the front: after a sign-in page, it tells a
// player who came back without signing in from one whose answer is still on its way.
#pragma once

#include <functional>

namespace platform::auth {

class FocusHook {
 public:
  // Replaces the check that waits.
  void Register(std::function<void()> check) { _check = std::move(check); }
  void Cancel() { _check = nullptr; }
  bool IsRegistered() const { return static_cast<bool>(_check); }

  // The game's window or app has gained or lost the front.
  void FocusChanged(bool hasFocus) {
    if (!hasFocus || !_check) return;
    std::exchange(_check, nullptr)();
  }

 private:
  std::function<void()> _check;
};

}  // namespace platform::auth
