// The player's identity in the cloud: a guest's, until a sign-in adds a login that lets it follow
// the player to other devices. Its credentials sign the calls to the backend, and its datasets hold
// the save.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/Engine.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/core/WDEvent.h"
#include "platform/cloud/CloudIdentity.h"
#include "platform/cloud/CloudSync.h"

class AWSManager : public WDBehaviour {
 public:
  using Action = std::function<void()>;

  static inline Ref<AWSManager> Instance;
  // The identity has become another. Getting the first one is no change.
  static inline Wendrel::Utils::Event OnIdentityChange;

  // May be called again after a sign-in.
  void Initialize(const std::optional<std::string>& gToken);

  platform::CloudIdentity& Credentials();
  void RefreshCredentials(Action cb = {}, Action errorCb = {});
  // Both do nothing without a token. The first is for a Google ID token.
  void SetCredentials(const std::optional<std::string>& accessToken, Action cb = {});
  void SetFederatedCredentials(const std::string& loginType,
                               const std::optional<std::string>& accessToken, Action cb = {});

  // The player's id towards the backend. Empty until it is known.
  const std::string& GetCognitoId() const { return _cognitoId; }

  // From the deployment's settings.
  std::string IdentityPoolId;
  std::string CognitoIdentityRegion;
  std::string APIGatewayRegion;

  Ref<platform::CloudSync> syncManager;  // Set by Initialize.

 private:
  void WDAwake() override;
  void HandleIdentityChanged(const std::string& oldId, const std::string& newId);

  std::string _cognitoId;
  bool _isWatchingIdentity = false;
};
