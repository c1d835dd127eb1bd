// Reads the time of an input off the window system's own message. It stands apart because the
// headers of X11 take names such as Window and Time for themselves.
#pragma once

#include <chrono>
#include <optional>

struct SDL_SysWMmsg;

namespace engine {

// How long ago the key or the mouse did what the message tells. Nothing for any other message, and
// where the window system's clock is not this machine's.
std::optional<std::chrono::milliseconds> InputAge(const SDL_SysWMmsg& message);

}  // namespace engine
