/*
 * Passes a link from a newly started process to the game already running on the same data folder,
 * over a Unix socket in that folder. HandDeepLinkOver connects, writes the link and closes;
 * closing is what marks its end, as there is no length or terminator. The running game polls once
 * a frame without blocking, gathers each sender's bytes and passes a finished link to DeepLinks.
 */
#include "platform/desktop/DesktopDeepLinks.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/auth/DeepLinks.h"

namespace platform {
namespace {

constexpr std::string_view SocketName = "deeplink.socket";
constexpr size_t MaxLinkSize = 8192;
constexpr int Backlog = 4;
// A sender that says nothing for this long is dropped.
constexpr std::chrono::seconds SenderPatience{2};

std::optional<sockaddr_un> AddressOf(const std::filesystem::path& folder) {
  const std::string path = (folder / SocketName).string();
  sockaddr_un address{};
  // Equal length is refused too, as the terminating zero needs a byte: a field of 108 holds a path
  // of at most 107.
  if (path.size() >= sizeof(address.sun_path)) return std::nullopt;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

bool IsFromThisUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof(peer);
  // The kernel supplies the peer's user id, so the sender cannot choose it. A failed lookup counts
  // as a stranger.
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

DeepLinkListener::DeepLinkListener(const std::filesystem::path& dataFolder)
    : _path(dataFolder / SocketName) {
  const auto address = AddressOf(dataFolder);
  if (!address) {
    engine::Log::Warning("The data folder's path is too long for links to reach the game");
    return;
  }
  // Non-blocking, so that accepting in Poll never holds up a frame.
  _socket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // One left behind by a game that ended without tidying; the folder's lock is ours now.
  unlink(_path.c_str());
  // Each step runs only if the one before succeeded, which keeps errno for the warning. The file's
  // mode is narrowed before listen, since nobody can connect until then.
  const bool isBound =
      _socket >= 0 &&
      bind(_socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
      chmod(_path.c_str(), S_IRUSR | S_IWUSR) == 0 && listen(_socket, Backlog) == 0;
  if (!isBound) {
    engine::Log::Warning(fmt::format("Links cannot reach the game: {}", std::strerror(errno)));
    if (_socket >= 0) close(_socket);
    _socket = -1;
  }
}

DeepLinkListener::~DeepLinkListener() {
  for (const Sender& sender : _senders) close(sender.socket);
  // Without a socket of its own, the listener leaves the path alone.
  if (_socket < 0) return;
  close(_socket);
  unlink(_path.c_str());
}

void DeepLinkListener::Poll() {
  if (_socket < 0) return;
  while (true) {
    const int sender = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (sender < 0) break;
    if (!IsFromThisUser(sender)) {
      close(sender);
      continue;
    }
    _senders.push_back({sender, {}, engine::Clock::Now()});
  }
  // The test closes the sockets it is done with, whether their link arrived, failed or grew too
  // long.
  std::erase_if(_senders, [this](Sender& sender) {
    const bool isDone = Receive(sender);
    if (isDone) close(sender.socket);
    return isDone;
  });
}

bool DeepLinkListener::Receive(Sender& sender) {
  std::array<char, 1024> buffer{};
  while (true) {
    const ssize_t count = read(sender.socket, buffer.data(), buffer.size());
    if (count == 0) {
      DeepLinks::Activate(std::move(sender.received));
      return true;
    }
    if (count < 0) {
      // Nothing to read yet means trying again next frame. The patience runs from the accept, not
      // from the last byte, and abs also ends the wait after a clock that jumped back.
      const bool isWaiting = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
      return !isWaiting || std::chrono::abs(engine::Clock::Now() - sender.since) > SenderPatience;
    }
    sender.received.append(buffer.data(), static_cast<size_t>(count));
    // Dropped without activating: a cut link must not pass for a whole one.
    if (sender.received.size() > MaxLinkSize) return true;
  }
}

// Returns false when no game is listening or the link cannot be sent whole.
bool HandDeepLinkOver(const std::filesystem::path& dataFolder, const std::string& url) {
  if (dataFolder.empty()) return false;
  const auto address = AddressOf(dataFolder);
  if (!address || url.size() > MaxLinkSize) return false;
  const int sender = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sender < 0) return false;
  bool isSent =
      connect(sender, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
  for (size_t done = 0; isSent && done < url.size();) {
    // A send may take only part, so the loop goes on from there. MSG_NOSIGNAL turns a closed peer
    // into an error instead of a signal that would end the process.
    const ssize_t count = send(sender, url.data() + done, url.size() - done, MSG_NOSIGNAL);
    isSent = count > 0;
    if (isSent) done += static_cast<size_t>(count);
  }
  close(sender);
  return isSent;
}

// Tests start the platform again, on another folder.
void DeepLinkSystem::Listen() {
  const std::filesystem::path& folder = Current().Files().Path();
  // Called every frame, so it returns at once unless the folder has changed.
  if (_listener && _folder == folder) return;
  _listener.reset();
  _listener.emplace(folder);
  _folder = folder;
}

std::filesystem::path DataFolderFor(const std::filesystem::path& given) {
  if (!given.empty()) return given;
  // As DesktopPlatform finds it.
  const auto absolute = [](const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset. If neither variable helps, the result is empty, which
    // HandDeepLinkOver refuses.
    return value && std::filesystem::path(value).is_absolute() ? std::filesystem::path(value)
                                                               : std::filesystem::path();
  };
  if (const auto data = absolute("XDG_DATA_HOME"); !data.empty()) return data / "stallory";
  if (const auto home = absolute("HOME"); !home.empty()) return home / ".local/share/stallory";
  return {};
}

DeepLinkSystem::DeepLinkSystem() : System(Order::Platform) { Listen(); }

void DeepLinkSystem::BeginFrame() {
  // Listen comes first because Poll needs a listener, and Deliver last so that a link completed in
  // this frame need not wait for the next.
  Listen();
  _listener->Poll();
  DeepLinks::Deliver();
}

}  // namespace platform
