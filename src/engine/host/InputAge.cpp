#include "engine/host/InputAge.h"

#include <cstdint>

#include <SDL_syswm.h>

namespace engine {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds OldestCredible{1000};

// In milliseconds, which wrap around at 32 bits.
std::optional<uint32_t> TimeOf(const XEvent& event) {
  if (event.type == ButtonPress || event.type == ButtonRelease) return event.xbutton.time;
  if (event.type == KeyPress || event.type == KeyRelease) return event.xkey.time;
  if (event.type == MotionNotify) return event.xmotion.time;
  return std::nullopt;
}

}  // namespace

std::optional<milliseconds> InputAge(const SDL_SysWMmsg& message) {
  const auto time =
      message.subsystem == SDL_SYSWM_X11 ? TimeOf(message.msg.x11.event) : std::nullopt;
  if (!time) return std::nullopt;
  // An X server on this machine counts by the same steady clock.
  const auto now =
      std::chrono::floor<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  const milliseconds age(static_cast<uint32_t>(now.count()) - *time);
  return age <= OldestCredible ? std::optional(age) : std::nullopt;
}

}  // namespace engine
