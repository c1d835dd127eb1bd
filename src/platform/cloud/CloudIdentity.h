// The player's identity in the deployment's identity pool, and its temporary credentials. It is a
// guest's until a login is added. Only the id outlasts the run: logins and credentials are never
// stored, so a signed-in identity is refused until its login has been added again.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudProtocol.h"

namespace platform {

class RecordStore;
class Settings;
class Tasks;

class CloudIdentity {
 public:
  // Gets no error when CurrentCredentials are good.
  using Callback = std::function<void(const std::optional<CloudError>& error)>;

  static constexpr const char* GoogleProvider = "accounts.google.com";

  CloudIdentity(const CloudProtocol& protocol, HttpClient& http, Tasks& tasks, RecordStore& store,
                Settings& settings);

  // Empty until the service has given one.
  const std::string& CachedIdentityId() const { return _session.identityId; }
  const Credentials& CurrentCredentials() const { return _session.credentials; }

  // Both take effect with the next GetCredentials.
  void AddLogin(const std::string& provider, const std::string& token);
  void RemoveLogin(const std::string& provider);

  // Asks the service only when the credentials are missing or about to expire.
  void GetCredentials(engine::Owner owner, Callback callback);
  // For credentials that were refused.
  void DropCredentials() { _session.credentials.expiration = {}; }

  // With the old id, which is empty the first time, and the new one.
  engine::Signal<const std::string&, const std::string&> OnIdentityChanged;

 private:
  using Step = std::function<void(const HttpResult&)>;
  struct Waiter {
    engine::Owner owner;
    Callback callback;
  };

  void LoginsChanged();
  void Refresh();
  void FetchId();
  void FetchCredentials(const std::string& identityId, bool mayChangeId);
  void Send(HttpRequest request, Step step);
  void Adopt(const CloudProtocol::Session& session);
  void Finish(const std::optional<CloudError>& error);

  const CloudProtocol& _protocol;
  HttpClient& _http;
  Tasks& _tasks;
  RecordStore& _store;
  Settings& _settings;
  CloudProtocol::Logins _logins;
  CloudProtocol::Session _session;
  std::vector<Waiter> _waiters;
  // Owns the answers of the refresh under way.
  std::optional<engine::Referable> _refresh;
};

}  // namespace platform
