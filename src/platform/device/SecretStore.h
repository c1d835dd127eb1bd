// Tokens and other texts that nobody but the player may read. A call can wait for the player to
// unlock a keyring, so none belongs in a per-frame step.
#pragma once

#include <optional>
#include <string>

namespace platform {

class SecretStore {
 public:
  virtual ~SecretStore() = default;

  virtual std::optional<std::string> Get(const std::string& key) = 0;
  // Both throw a std::system_error when the change cannot be stored.
  virtual void Set(const std::string& key, const std::string& secret) = 0;
  virtual void Delete(const std::string& key) = 0;
};

}  // namespace platform
