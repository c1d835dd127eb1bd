// Serves a handler over the network, on threads of its own, for as long as it lives.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <string>

#include "platform/wire/Http.h"

namespace httplib {
class Server;
}

namespace services {

class Server {
 public:
  struct Options {
    int port = 0;  // 0 takes a free one.
    // PEM files. With them the server speaks TLS on every interface; without them plain HTTP, on
    // loopback only.
    std::filesystem::path certificate;
    std::filesystem::path key;
  };

  // It is ready when this returns. Throws a std::runtime_error.
  Server(platform::HttpHandler handler, const Options& options);
  // Finishes the requests in hand.
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  int Port() const { return _port; }
  // As in "http://127.0.0.1:8080".
  std::string Address() const;

 private:
  void Route();

  const platform::HttpHandler _handler;
  const std::string _scheme;
  const std::string _interface;
  int _port;
  std::unique_ptr<httplib::Server> _server;
  std::future<void> _listening;
};

}  // namespace services
