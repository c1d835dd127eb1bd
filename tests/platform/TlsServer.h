// A server on TLS, with a certificate for 127.0.0.1 that it has signed itself.
#pragma once

#include <cstdlib>

#include <fmt/format.h>

#include "services/Server.h"
#include "tests/support/TempFolder.h"

class TlsServer {
 public:
  explicit TlsServer(platform::HttpHandler handler)
      : _server(std::move(handler), MakeCertificate()) {}

  int Port() const { return _server.Port(); }
  // The text of a deployment file that trusts it and plays on it.
  std::string Settings() const {
    return fmt::format(R"({{"identityHost": "127.0.0.1:{0}", "syncHost": "127.0.0.1:{0}",
                            "certificateAuthorities": "{1}"}})",
                       Port(), (_folder / "certificate.pem").string());
  }

 private:
  services::Server::Options MakeCertificate() const {
    const services::Server::Options options{.certificate = _folder / "certificate.pem",
                                            .key = _folder / "key.pem"};
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -noenc -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
        options.certificate.string(), options.key.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return options;
  }

  TempFolder _folder;
  services::Server _server;
};
