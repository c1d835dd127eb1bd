#include "game/online/signin/OBGoogleSignIn.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("OBGoogleSignIn");

}  // namespace

PLAIN_COMPONENT(OBGoogleSignIn);

bool OBGoogleSignIn::IsAvailable() {
  return !platform::Current().Deployment().Text(ClientIdKey).empty();
}

void OBGoogleSignIn::Init() {
  if (std::exchange(_isInitialized, true)) return;
  if (!IsAvailable()) logger.Info("No client id is set, so nobody can sign in with Google");
}

void OBGoogleSignIn::SignIn(SignInCallback info) {
  Init();
  SignInResponse = std::move(info);
  TokenAccessResponse = nullptr;
  AnswerUnavailable();
}

void OBGoogleSignIn::GetAccessToken(TokenCallback tokenResponse) {
  Init();
  TokenAccessResponse = std::move(tokenResponse);
  SignInResponse = nullptr;
  AnswerUnavailable();
}

void OBGoogleSignIn::SignOut() { Init(); }

void OBGoogleSignIn::Navigate(std::string_view url) {
  platform::Current().Device().OpenUrl(std::string(url));
}

// The authorisation itself, with its page, its redirect back into the game and the token exchange,
// is not part of this build; a client id alone does not make it work, so it is refused as well.
void OBGoogleSignIn::AnswerUnavailable() {
  logger.Warning(UnavailableError);
  const std::string error(UnavailableError);
  if (const auto callback = std::exchange(SignInResponse, nullptr)) callback(false, error, {});
  if (const auto callback = std::exchange(TokenAccessResponse, nullptr)) callback(false, error, {});
}
