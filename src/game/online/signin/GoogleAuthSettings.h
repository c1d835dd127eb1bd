// What the Google sign-in needs to know of this deployment: the game's OAuth client, the URI
// scheme on which the browser sends the player back, the scopes asked for and the provider's
// addresses. They come from the deployment's settings.
#pragma once

#include <string>
#include <vector>

struct GoogleAuthSettings {
  // The deployment's settings, with the provider's addresses in AuthorizationEndpoint and the rest.
  static GoogleAuthSettings Load();

  // Whether a page can be opened, its code exchanged and the account's user info read.
  bool IsComplete() const {
    return !ClientIdGeneric.empty() && !CustomUriSchemeGeneric.empty() &&
           !AuthorizationEndpoint.empty() && !TokenEndpoint.empty() && !UserInfoEndpoint.empty();
  }

  std::string Id = "GoogleAuthSettings";
  std::string ClientIdGeneric;
  std::string CustomUriSchemeGeneric;
  // Other kinds of client, which this game does not use.
  std::string ClientIdWindows;
  std::string ClientSecretWindows;
  std::string CustomUriSchemeWindows;
  std::string ClientIdWebGL;
  std::string ClientSecretWebGL;
  std::string ClientIdDesktop;
  std::string ClientSecretDesktop;
  std::vector<std::string> AccessScopes;
  // When set, coming back to the game without signing in does not count as cancelling.
  bool ManualCancellation = false;
  bool UseSafariViewController = false;

  std::string AuthorizationEndpoint;
  std::string TokenEndpoint;
  std::string UserInfoEndpoint;
  std::string RevocationEndpoint;
};
