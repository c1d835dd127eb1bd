// Checks Google logins against the keys that the deployment's issuer publishes. Any thread may ask.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/JsonView.h"
#include "platform/wire/Deployment.h"
#include "platform/wire/IdToken.h"

namespace services {

class GoogleLogins {
 public:
  explicit GoogleLogins(const platform::Deployment& deployment);

  // The account that the "Logins" of an identity request prove; nothing when it has none. This may
  // wait for the issuer. Throws a Refusal.
  std::optional<std::string> AccountOf(const engine::JsonView& request);

 private:
  std::string Verify(const std::string& token);
  void RefreshKeys(std::chrono::minutes maxAge);

  const std::string _keysUrl;
  const std::string _certificateAuthorities;
  std::mutex _mutex;
  platform::IdTokenTrust _trust;
  std::optional<engine::Clock::TimePoint> _keysFetched;
};

}  // namespace services
