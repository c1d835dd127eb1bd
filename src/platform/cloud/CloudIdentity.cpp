/*
 * Obtains an identity and its credentials, and shares one refresh among all who ask meanwhile. A
 * refresh runs from FetchId, or directly from FetchCredentials when an id is known, to Adopt and
 * then Finish, which answers the waiters. _refresh marks that one is under way and is also the
 * owner of its requests.
 */
#include "platform/cloud/CloudIdentity.h"

#include "platform/Tasks.h"
#include "platform/cloud/RecordStore.h"
#include "platform/device/Settings.h"

namespace platform {
namespace {

// The id is in the settings as well as in the store. Either file can then be lost without losing
// the way to the cloud's copy of the save.
constexpr std::string_view IdentitySetting = "platform.identityId";
constexpr std::chrono::minutes RenewalMargin(5);

}  // namespace

CloudIdentity::CloudIdentity(const CloudProtocol& protocol, HttpClient& http, Tasks& tasks,
                             RecordStore& store, Settings& settings)
    : _protocol(protocol), _http(http), _tasks(tasks), _store(store), _settings(settings) {
  // The store's id wins; the settings only fill in when the store has none.
  const std::string stored = store.IdentityId();
  _session.identityId = stored.empty() ? settings.GetString(IdentitySetting) : stored;
}

void CloudIdentity::AddLogin(const std::string& provider, const std::string& token) {
  // Setting the same token again keeps the credentials and does not disturb a running refresh.
  if (std::exchange(_logins[provider], token) != token) LoginsChanged();
}

void CloudIdentity::RemoveLogin(const std::string& provider) {
  if (_logins.erase(provider) > 0) LoginsChanged();
}

void CloudIdentity::LoginsChanged() {
  DropCredentials();
  if (_refresh) Refresh();
}

void CloudIdentity::GetCredentials(engine::Owner owner, Callback callback) {
  // Credentials that expire at 12:00 are handed out until just before 11:55; from then on they are
  // renewed first. During a refresh even valid ones wait for its result. An empty error means
  // success, and Later keeps the callback from running inside this call.
  if (!_refresh && engine::Clock::Now() + RenewalMargin < _session.credentials.expiration) {
    return _tasks.Later(std::move(owner), [callback = std::move(callback)] { callback({}); });
  }
  _waiters.push_back({std::move(owner), std::move(callback)});
  if (!_refresh) Refresh();
}

void CloudIdentity::Refresh() {
  // When the logins change midway, this replaces the owner of the running requests, so the refresh
  // starts over with the new logins while the waiters stay queued.
  _refresh.emplace();
  if (_session.identityId.empty()) return FetchId();
  FetchCredentials(_session.identityId, /*mayChangeId=*/true);
}

void CloudIdentity::FetchId() {
  Send(_protocol.GetId(_logins), [this](const HttpResult& result) {
    // The id was just given for these logins, so a refusal now is final; asking for another id
    // could go on forever.
    FetchCredentials(CloudProtocol::ReadId(result), /*mayChangeId=*/false);
  });
}

void CloudIdentity::FetchCredentials(const std::string& identityId, bool mayChangeId) {
  Send(_protocol.GetCredentials(identityId, _logins), [this, mayChangeId](const auto& result) {
    try {
      Adopt(CloudProtocol::ReadSession(result));
    } catch (const CloudError& error) {
      // The login may be another identity's. Without a login, a refusal is no reason to leave a
      // signed-in identity for a new guest.
      const bool isOtherAccount =
          !_logins.empty() &&
          (error.HasCode(CloudProtocol::NotAuthorized) || error.HasCode(CloudProtocol::Conflict));
      // What is rethrown here is caught in Send, which ends the refresh with that error.
      if (!mayChangeId || !(isOtherAccount || error.HasCode(CloudProtocol::NotFound))) throw;
      FetchId();
    }
  });
}

void CloudIdentity::Send(HttpRequest request, Step step) {
  _http.Send(std::move(request), *_refresh, [this, step = std::move(step)](HttpResult result) {
    try {
      step(result);
    } catch (const std::exception&) {
      Finish(CloudError::Caught());
    }
  });
}

void CloudIdentity::Adopt(const CloudProtocol::Session& session) {
  // Credentials that are already out of date would make each later request start another refresh,
  // so they are reported as an error and the old session stays.
  if (session.credentials.expiration <= engine::Clock::Now()) {
    throw CloudError(CloudError::Kind::Client, CloudError::ExpiredMessage);
  }
  _store.SetIdentityId(session.identityId);
  _settings.SetString(IdentitySetting, session.identityId);
  const std::string oldId = std::exchange(_session, session).identityId;
  // The new session is already in place when the handlers hear of the change, and they hear of it
  // before the waiters are answered.
  if (oldId != session.identityId) OnIdentityChanged.Raise(oldId, session.identityId);
  Finish({});
}

void CloudIdentity::Finish(const std::optional<CloudError>& error) {
  // The refresh is over and the waiters are taken out before any callback runs, so a callback may
  // call GetCredentials again and start a new refresh.
  _refresh.reset();
  for (const Waiter& waiter : std::exchange(_waiters, {})) {
    if (waiter.owner) engine::Log::Guard("with new credentials", [&] { waiter.callback(error); });
  }
}

}  // namespace platform
