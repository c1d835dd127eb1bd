// Addresses of the game's own scheme that the system hands to the game: the one it was launched
// with, and those that arrive while it runs. Each is raised on the main thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace platform {

class DeepLinks {
 public:
  // Whatever receives them may call it from any thread; Deliver raises them.
  static void Activate(std::string url);
  // Raises what has arrived, in order. The main thread calls it in each frame.
  static void Deliver();

  static void SetLaunchUrl(std::string url) { _launchUrl = std::move(url); }
  // Empty when the game was started without one.
  static const std::string& LaunchUrl() { return _launchUrl; }

  static inline engine::Signal<const std::string&> OnDeepLinkActivated;

 private:
  static inline std::mutex _mutex;
  static inline std::vector<std::string> _arrived;
  static inline std::string _launchUrl;
};

}  // namespace platform
