/*
 * Describes the machine, decides whether requests may go out, and hands addresses and files to the
 * desktop's opener. IsOnline and TakeRequest obey the same network switch, which TakeRequest also
 * turns off when a planned cut falls due. OpenUrl, after a check of the address, and Share both
 * end in Open, which starts a process or, on a simulated device, only records the target.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/desktop/SystemLocale.h"
#include "platform/wire/Url.h"

namespace platform {
namespace {

constexpr const char* Opener = "xdg-open";

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Let a request find out.
  bool isConnected = false;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so the pointer is tested before the family is read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    isConnected |= (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                   !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(first);
  return isConnected;
}

bool MayOpen(const std::string& url) {
  // A mailto address has no host, so it is checked apart from web addresses. Lowering the case
  // lets "MAILTO:" through as well; a control character such as a line break rules it out.
  if (engine::ToLowerAscii(url).starts_with("mailto:")) {
    return std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
  }
  const auto parsed = Url::Parse(url);
  return parsed && parsed->IsWeb();
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options)
    : _options(options),
      _locale(DescribeLocale(options.locale.empty() ? SystemLocaleName() : options.locale)) {}

std::string DesktopDevice::Model() const { return fmt::format("Desktop ({})", Kernel().machine); }

std::string DesktopDevice::OperatingSystem() const {
  return fmt::format("{} {}", Kernel().sysname, Kernel().release);
}

std::string DesktopDevice::AppVersion() const { return STALLORY_VERSION; }

std::string DesktopDevice::BuildNumber() const { return STALLORY_BUILD_NUMBER; }

bool DesktopDevice::IsOnline() const {
  return _isNetworkOn && (_options.isSimulated || !_options.needsNetwork || HasNetwork());
}

bool DesktopDevice::TakeRequest(const std::string& what) {
  if (!_isNetworkOn) return false;
  // After CutNetworkAfter(2) two requests pass and take the count to 1 and 0; the third finds 0,
  // turns the network off and is not counted as sent.
  if (_requestsBeforeCut == 0) {
    _isNetworkOn = false;
    _requestsBeforeCut = -1;
    _cutRequest = what;
    engine::Log::Info(
        fmt::format("the network goes off before request {}: {}", _requestsSent + 1, what));
    return false;
  }
  if (_requestsBeforeCut > 0) --_requestsBeforeCut;
  ++_requestsSent;
  return true;
}

bool DesktopDevice::OpenUrl(const std::string& url) {
  if (MayOpen(url)) return Open(url);
  if (!url.empty()) engine::Log::Warning("only http, https and mailto addresses can be opened");
  return false;
}

void DesktopDevice::Share(const std::filesystem::path& picture, const std::string& text) {
  if (_options.isSimulated) {
    _clipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning(fmt::format("the clipboard cannot be set: {}", SDL_GetError()));
  }
  // An absolute path starts with a slash, so a file name with a leading dash cannot be taken for
  // an option.
  Open(std::filesystem::absolute(picture).string());
}

bool DesktopDevice::Open(const std::string& target) {
  if (_options.isSimulated) {
    _opened.push_back(target);
    return true;
  }
  // waitpid answers 0 while an opener still runs. Any other answer means that it has been reaped
  // or cannot be waited for, so it is dropped; without this, finished openers would stay as
  // zombies.
  std::erase_if(_openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
  std::string program = Opener;
  std::string argument = target;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t opener = 0;
  // posix_spawnp returns its error instead of setting errno. Success means only that the opener
  // has started, not that the target was opened.
  if (const int error =
          posix_spawnp(&opener, Opener, nullptr, nullptr, arguments.data(), environ)) {
    engine::Log::Warning(fmt::format("{} cannot be started: {}", Opener, std::strerror(error)));
    return false;
  }
  _openers.push_back(opener);
  return true;
}

// The desktop's screen saver stands for a phone's sleep.
void DesktopDevice::SetSleepTimeoutEnabled(bool enabled) {
  if (enabled) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

}  // namespace platform
