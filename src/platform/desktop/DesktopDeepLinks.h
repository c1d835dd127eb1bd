// How an address of the game's scheme reaches the game on the desktop. The system opens such an
// address with a second `stallory URI`; that one finds the data folder in use and hands the address
// over a local socket in the folder to the game that runs, which raises it as a deep link.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/System.h"

namespace platform {

// Takes the addresses that reach the socket. Only the player's own programs can reach it.
class DeepLinkListener {
 public:
  // Listens in `dataFolder`, whose lock the game holds. Logs a warning where it cannot.
  explicit DeepLinkListener(const std::filesystem::path& dataFolder);
  ~DeepLinkListener();
  DeepLinkListener(const DeepLinkListener&) = delete;
  DeepLinkListener& operator=(const DeepLinkListener&) = delete;

  bool IsListening() const { return _socket >= 0; }
  // Takes what has arrived, without waiting, and passes each whole address to DeepLinks.
  void Poll();

 private:
  struct Sender {
    int socket;
    std::string received;
    engine::Clock::TimePoint since;
  };

  // Whether it is done with.
  bool Receive(Sender& sender);

  std::filesystem::path _path;
  int _socket = -1;
  std::vector<Sender> _senders;
};

// For the second copy of the game. Answers whether a game that runs on `dataFolder` took it.
bool HandDeepLinkOver(const std::filesystem::path& dataFolder, const std::string& url);
// The folder that the platform would take for `given`, which may be empty; empty where there is
// none.
std::filesystem::path DataFolderFor(const std::filesystem::path& given);

// Listens on the current platform's data folder, and delivers deep links in each frame.
class DeepLinkSystem : public engine::System {
 public:
  DeepLinkSystem();

 protected:
  void BeginFrame() override;

 private:
  void Listen();

  std::filesystem::path _folder;
  std::optional<DeepLinkListener> _listener;
};

}  // namespace platform
