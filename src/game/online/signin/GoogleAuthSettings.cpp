/*
 * Gathers the sign-in's settings from the deployment by name, without judging whether they
 * suffice; that is left to IsComplete.
 */
#include "game/online/signin/GoogleAuthSettings.h"

#include "engine/base/Strings.h"
#include "platform/Platform.h"

GoogleAuthSettings GoogleAuthSettings::Load() {
  const platform::Deployment& deployment = platform::Current().Deployment();
  GoogleAuthSettings settings;
  settings.ClientIdGeneric = deployment.Text("googleClientId");
  settings.CustomUriSchemeGeneric = deployment.Text("googleUriScheme");
  // Two blanks in a row can leave an empty piece between them. Skipping it keeps JoinScopes from
  // sending a doubled blank.
  for (std::string& scope : engine::Split(deployment.Text("googleScopes"), ' ')) {
    if (!scope.empty()) settings.AccessScopes.push_back(std::move(scope));
  }
  settings.ManualCancellation = deployment["googleManualCancellation"].As<bool>();
  settings.AuthorizationEndpoint = deployment.Text("googleAuthorizationUrl");
  settings.TokenEndpoint = deployment.Text("googleTokenUrl");
  settings.UserInfoEndpoint = deployment.Text("googleUserInfoUrl");
  settings.RevocationEndpoint = deployment.Text("googleRevocationUrl");
  return settings;
}
