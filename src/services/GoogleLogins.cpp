/*
 * Turns the login token in a request into an account, by verifying it against a key set that is
 * downloaded when needed and then shared by all callers. AccountOf sorts out guests and foreign
 * providers before Verify takes the lock, so only real logins wait for a download. Every failure
 * leaves as a Refusal, which tells a bad token from an issuer that cannot be reached.
 */
#include "services/GoogleLogins.h"

#include <httplib.h>

#include "engine/base/Log.h"
#include "platform/wire/Url.h"
#include "services/Messages.h"

namespace services {
namespace {

using Kind = Refusal::Kind;

constexpr std::string_view ProviderName = "accounts.google.com";
constexpr std::chrono::minutes KeysLife{60};
// Forged tokens must not make us flood the issuer.
constexpr std::chrono::minutes MinFetchInterval{1};
constexpr std::chrono::seconds FetchTimeout{5};
constexpr size_t MaxKeySetBytes = 64 << 10;

// The keys decide which tokens pass, so plain http is accepted only from this machine. The port is
// cut off first: "localhost:8080" is compared as "localhost".
bool IsTrustworthy(const platform::Url& url) {
  const std::string name = url.host.substr(0, url.host.rfind(':'));
  const bool isLoopback = name == "127.0.0.1" || name == "localhost";
  return url.scheme == "https" || (url.scheme == "http" && isLoopback);
}

std::optional<std::string> Download(const std::string& address, const std::string& authorities) {
  const auto url = platform::Url::Parse(address);
  if (!url || !IsTrustworthy(*url)) return std::nullopt;
  httplib::Client client(url->scheme + "://" + url->host);
  if (!authorities.empty()) client.set_ca_cert_path(authorities);
  client.set_connection_timeout(FetchTimeout);
  client.set_read_timeout(FetchTimeout);
  std::string body;
  // Returning false makes httplib abandon the transfer, so an oversized answer ends as a failed
  // download and is not read to its end.
  const auto receive = [&](const char* bytes, size_t count) {
    return body.append(bytes, count).size() <= MaxKeySetBytes;
  };
  const auto result = client.Get(url->path + (url->query.empty() ? "" : "?") + url->query, receive);
  return result && result->status == 200 ? std::optional(body) : std::nullopt;
}

}  // namespace

GoogleLogins::GoogleLogins(const platform::Deployment& deployment)
    : _keysUrl(deployment.Text("googleKeysUrl")),
      _certificateAuthorities(deployment.Text("certificateAuthorities")),
      _trust{deployment.Text("googleIssuer"), deployment.Text("googleClientId")} {}

std::optional<std::string> GoogleLogins::AccountOf(const engine::JsonView& request) {
  if (!HasValue(request, "Logins")) return std::nullopt;
  const auto logins = request["Logins"].Members();
  if (logins.empty()) return std::nullopt;
  // ClientId is read without the lock, which works because only the KeySet of _trust changes after
  // construction.
  if (logins.size() > 1 || logins.front().first != ProviderName || _trust.ClientId.empty()) {
    throw Refusal(Kind::BadLogin, "This identity pool does not accept that login provider.");
  }
  try {
    return Verify(logins.front().second.As<std::string>());
  } catch (const platform::IdTokenError& error) {
    throw Refusal(Kind::BadLogin, std::string("Invalid login token. ") + error.what());
  }
}

// The lock is held through a download, so simultaneous logins cause one fetch and the others find
// fresh keys. If a token fails against keys that are 10 minutes old, they are fetched again and it
// gets a second try; keys 30 seconds old are kept, and the second failure goes to AccountOf.
std::string GoogleLogins::Verify(const std::string& token) {
  const std::scoped_lock lock(_mutex);
  RefreshKeys(KeysLife);
  try {
    return platform::VerifyIdToken(token, _trust);
  } catch (const platform::IdTokenError&) {
    // The issuer may have changed its keys.
    RefreshKeys(MinFetchInterval);
    return platform::VerifyIdToken(token, _trust);
  }
}

void GoogleLogins::RefreshKeys(std::chrono::minutes maxAge) {
  const auto now = engine::Clock::Now();
  // The absolute difference also lets keys expire when the clock has been set back far behind
  // their fetch time.
  if (_keysFetched && std::chrono::abs(now - *_keysFetched) < maxAge) return;
  std::optional<std::string> keys = Download(_keysUrl, _certificateAuthorities);
  if (!keys) {
    engine::Log::Warning("The issuer's keys could not be fetched from " + _keysUrl);
    throw Refusal(Kind::IssuerUnreachable, "The login provider cannot be reached.");
  }
  _trust.KeySet = std::move(*keys);
  _keysFetched = now;
}

}  // namespace services
