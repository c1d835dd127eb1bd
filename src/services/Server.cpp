#include "services/Server.h"

#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

#include "services/Backend.h"

namespace services {
namespace {

constexpr size_t Threads = 16;
// Up to here an oversized body is read to its end, so that its sender gets to hear the refusal.
constexpr size_t MaxReadBytes = 4 * Backend::MaxBodyBytes;
constexpr std::chrono::milliseconds StartPollInterval{1};

bool WantsTls(const Server::Options& options) {
  return !options.certificate.empty() || !options.key.empty();
}

std::unique_ptr<httplib::Server> MakeServer(const Server::Options& options) {
  if (!WantsTls(options)) return std::make_unique<httplib::Server>();
  auto server =
      std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.key.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error(fmt::format("{} and {} are not a certificate and its key",
                                         options.certificate.string(), options.key.string()));
  }
  return server;
}

// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

Server::Server(platform::HttpHandler handler, const Options& options)
    : _handler(std::move(handler)),
      _scheme(WantsTls(options) ? "https" : "http"),
      _interface(WantsTls(options) ? "0.0.0.0" : "127.0.0.1"),
      _port(options.port),
      _server(MakeServer(options)) {
  _server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
  // An idle connection would hold one of the threads.
  _server->set_keep_alive_max_count(1);
  _server->set_tcp_nodelay(true);
  _server->set_socket_options(ReuseAddressOnly);
  Route();

  if (_port == 0) {
    _port = _server->bind_to_any_port(_interface);
  } else if (!_server->bind_to_port(_interface, _port)) {
    _port = -1;
  }
  if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", options.port));
  _listening = std::async(std::launch::async, [this] { _server->listen_after_bind(); });
  // The library ignores a stop that comes before it runs.
  while (!_server->is_running()) {
    if (_listening.wait_for(StartPollInterval) == std::future_status::ready) {
      throw std::runtime_error("the server could not start");
    }
  }
}

Server::~Server() {
  _server->stop();
  _listening.wait();
}

std::string Server::Address() const {
  return fmt::format("{}://{}:{}", _scheme, _interface, _port);
}

void Server::Route() {
  const auto answer = [this](const httplib::Request& in, std::string body, httplib::Response& out) {
    platform::HttpResponse response =
        _handler({.method = in.method,
                  .url = _scheme + "://" + in.get_header_value("Host") + in.target,
                  .headers = {in.headers.begin(), in.headers.end()},
                  .body = std::move(body)});
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.body = std::move(response.body);
  };
  // The library's own bound on a body misses chunked and compressed ones.
  const auto readAndAnswer = [answer](const httplib::Request& in, httplib::Response& out,
                                      const httplib::ContentReader& read) {
    std::string body;
    const auto receive = [&](const char* bytes, size_t count) {
      return body.append(bytes, count).size() <= MaxReadBytes;
    };
    const bool isWhole = !in.is_multipart_form_data() && read(receive);
    // The handler refuses a body that was cut off here, as it does any oversized one.
    if (isWhole || body.size() > MaxReadBytes) return answer(in, std::move(body), out);
    out.status = 400;
  };
  const std::string anyPath = R"([\s\S]*)";
  _server->Get(anyPath, [answer](const auto& in, auto& out) { answer(in, {}, out); });
  _server->Post(anyPath, readAndAnswer);
  _server->Put(anyPath, readAndAnswer);
  _server->Patch(anyPath, readAndAnswer);
  _server->Delete(anyPath, readAndAnswer);
  // The library would read a PRI's body without a bound, and copy a file once for each range.
  _server->set_pre_routing_handler([](const httplib::Request& in, httplib::Response& out) {
    using Verdict = httplib::Server::HandlerResponse;
    if (in.method != "PRI" && in.ranges.size() <= 1) return Verdict::Unhandled;
    out.status = 400;
    return Verdict::Handled;
  });
}

}  // namespace services
