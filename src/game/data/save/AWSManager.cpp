/*
 * Follows the player's cloud identity, exchanges sign-in tokens for credentials and hands out the
 * sync service. All access to the identity goes through Credentials, whose first call starts the
 * watching, so the known id stays current from then on. A sign-in adds a login and then refreshes
 * the credentials.
 */
#include "game/data/save/AWSManager.h"

#include "engine/scene/Schema.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("AWSManager");

}  // namespace

PLAIN_COMPONENT(AWSManager);

void AWSManager::WDAwake() {
  Instance = this;
  const platform::Deployment& deployment = platform::Current().Deployment();
  IdentityPoolId = deployment.Text("identityPoolId");
  CognitoIdentityRegion = deployment.Text("identityRegion");
  APIGatewayRegion = deployment.Text("apiRegion");
}

void AWSManager::Initialize(const std::optional<std::string>& gToken) {
  Credentials();  // A guest's id must be followed too.
  SetCredentials(gToken);
  syncManager = platform::Current().Sync();

  platform::Settings& settings = platform::Current().Settings();
  // The flag is deleted only after the wipe, so a wipe that is cut short by an exception is tried
  // again at the next Initialize.
  if (settings.GetInt(PlayerPrefKeys::WipeData) != 1) return;
  logger.Warning("Wiping Data!");
  syncManager->WipeData();
  settings.Delete(PlayerPrefKeys::WipeData);
  settings.Save();
}

platform::CloudIdentity& AWSManager::Credentials() {
  platform::CloudIdentity& identity = platform::Current().Identity();
  // Only the first call subscribes and reads the cached id; later calls just return the identity,
  // so a change is not handled twice.
  if (!std::exchange(_isWatchingIdentity, true)) {
    identity.OnIdentityChanged.Subscribe(this, &AWSManager::HandleIdentityChanged);
    _cognitoId = identity.CachedIdentityId();
    if (!_cognitoId.empty()) logger.Info("1988: Cached Cognito ID: " + _cognitoId);
  }
  return identity;
}

void AWSManager::RefreshCredentials(Action cb, Action errorCb) {
  Credentials().GetCredentials(this, [cb = std::move(cb), errorCb = std::move(errorCb)](
                                         const std::optional<platform::CloudError>& error) {
    logger.Debug("Refresh Credentials");
    if (error) logger.HandledException(*error);
    // Exactly one of the two callbacks is chosen, and either may be empty.
    const Action& next = error ? errorCb : cb;
    if (!next) return;
    logger.Info(error ? "F Failed leaderboard calling" : "leaderboard calling");
    next();
  });
}

void AWSManager::SetCredentials(const std::optional<std::string>& accessToken, Action cb) {
  logger.Debug("Setting credentials into cognito");
  SetFederatedCredentials(platform::CloudIdentity::GoogleProvider, accessToken, std::move(cb));
}

void AWSManager::SetFederatedCredentials(const std::string& loginType,
                                         const std::optional<std::string>& accessToken, Action cb) {
  // Without a token `cb` is never called. It isn't called after a failed refresh either, as no
  // error callback is passed on.
  if (!accessToken) return;
  Credentials().AddLogin(loginType, *accessToken);
  RefreshCredentials(std::move(cb));
}

void AWSManager::HandleIdentityChanged(const std::string& oldId, const std::string& newId) {
  logger.Info("1988: Cognito ID changed: " + oldId + " => " + newId);
  // Stored before the event is raised, so listeners who ask for the id get the new one.
  _cognitoId = newId;
  if (!oldId.empty()) OnIdentityChange.Raise();
}
