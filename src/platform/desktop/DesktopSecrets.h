// Secrets in the system's keyring, or in a file for the owner alone where no keyring takes them.
#pragma once

#include "platform/device/DataFolder.h"
#include "platform/device/SecretStore.h"

namespace platform {

class DesktopSecrets : public SecretStore {
 public:
  DesktopSecrets(DataFolder folder, bool usesKeyring)
      : _folder(std::move(folder)), _usesKeyring(usesKeyring) {}

  std::optional<std::string> Get(const std::string& key) override;
  void Set(const std::string& key, const std::string& secret) override;
  void Delete(const std::string& key) override;

 private:
  DataFolder _folder;
  bool _usesKeyring;
};

}  // namespace platform
