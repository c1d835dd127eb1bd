// A login provider that publishes its keys on loopback.
#pragma once

#include <mutex>
#include <string>

#include "services/Server.h"
#include "tests/wire/TestIssuer.h"

// The mutex guards the issuer, since the server's handler reads it while a test may be replacing
// it.
class TestGoogle {
 public:
  // The text of a deployment file that trusts it.
  std::string Settings() const {
    return engine::Json{{"googleClientId", "game"},
                        {"googleIssuer", "id.test"},
                        {"googleKeysUrl", _server.Address() + "/keys"}}
        .dump();
  }

  std::string Token(const std::string& account) const {
    return _issuer.Token(engine::Json{{"sub", account}}.dump());
  }

  // The new key has the same key id, "k", so a key set fetched earlier still has an entry for new
  // tokens, but their signatures don't match it.
  void ChangeKeys() {
    const std::scoped_lock lock(_mutex);
    _issuer = TestIssuer();
  }

 private:
  std::mutex _mutex;
  TestIssuer _issuer;
  // Declared last, so that it is destroyed before the mutex and the issuer that its handler uses.
  services::Server _server{[this](const platform::HttpRequest&) {
                             const std::scoped_lock lock(_mutex);
                             return platform::HttpResponse{.body = _issuer.KeySet()};
                           },
                           {}};
};
