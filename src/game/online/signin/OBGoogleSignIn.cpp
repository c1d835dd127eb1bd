/*
 * Puts the Google sign-in behind a component that also works where it is not set up: requests then
 * fail with an error through their callback. Init builds the GoogleAuth and the ID token check
 * together on first use, so wherever one exists the other does too. Requests keep their callback
 * in a member, go through GoogleAuth and return by way of OnSignIn or OnGetAccessToken, the latter
 * passing on an ID token only once it has been checked.
 */
#include "game/online/signin/OBGoogleSignIn.h"

#include "engine/scene/Schema.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("OBGoogleSignIn");

}  // namespace

PLAIN_COMPONENT(OBGoogleSignIn);

// Looks at the client id alone and builds nothing, while Init also asks for the scheme and the
// provider's addresses.
bool OBGoogleSignIn::IsAvailable() {
  return !platform::Current().Deployment().Text(ClientIdKey).empty();
}

void OBGoogleSignIn::Init() {
  // The flag is set before the settings are looked at, so an incomplete setup is logged once and
  // not tried again by this component.
  if (std::exchange(_isInitialized, true)) return;
  // Without the provider's addresses a client id alone signs nobody in: requests are refused.
  if (!GoogleAuthSettings::Load().IsComplete()) {
    logger.Info("The Google sign-in is not set up, so nobody can sign in with Google");
    return;
  }
  _googleAuth = std::make_unique<GoogleAuth>(*this);
  const platform::Deployment& deployment = platform::Current().Deployment();
  _idTokenCheck.emplace(deployment.Text("googleIssuer"), deployment.Text("googleKeysUrl"));
}

GoogleAuth& OBGoogleSignIn::Auth() {
  Init();
  if (!_googleAuth) throw std::logic_error(std::string(UnavailableError));
  return *_googleAuth;
}

void OBGoogleSignIn::SignIn(SignInCallback info) {
  Init();
  // Stored before the check below, because AnswerUnavailable takes the callback from this member.
  SignInResponse = std::move(info);
  if (!_googleAuth) return AnswerUnavailable();
  _googleAuth->SignIn(
      [this](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        OnSignIn(success, error, user);
      },
      /*caching=*/true);
}

void OBGoogleSignIn::OnSignIn(bool success, const std::string& error,
                              const std::optional<UserInfo>& userInfo) {
  if (!success) logger.Warning("The Google sign-in failed: " + error);
  if (SignInResponse) SignInResponse(success, error, userInfo);
}

void OBGoogleSignIn::GetAccessToken(TokenCallback tokenResponse) {
  Init();
  TokenAccessResponse = std::move(tokenResponse);
  if (!_googleAuth) return AnswerUnavailable();
  _googleAuth->GetTokenResponse([this](bool success, const std::string& error,
                                       const std::optional<GoogleAuth::TokenResponse>& reply) {
    OnGetAccessToken(success, error, reply);
  });
}

void OBGoogleSignIn::OnGetAccessToken(
    bool success, const std::string& error,
    const std::optional<GoogleAuth::TokenResponse>& tokenResponse) {
  // Copied because the check below answers through a callback, and another GetAccessToken may have
  // replaced the member by then.
  const TokenCallback callback = TokenAccessResponse;
  if (!success || !tokenResponse) {
    if (callback) callback(false, error, std::nullopt);
    return;
  }
  _tokenResponse = tokenResponse;
  const std::string idToken = tokenResponse->IdToken;
  // The caller is given the ID token, not the access token, and only when the check yields an
  // account. Otherwise it gets the reason for the refusal.
  _idTokenCheck->Check(idToken, _googleAuth->ClientId(), this,
                       [callback, idToken](const std::optional<std::string>& account,
                                           const std::string& checkError) {
                         if (!account)
                           logger.Warning("The Google ID token is refused: " + checkError);
                         if (!callback) return;
                         account ? callback(true, "", idToken)
                                 : callback(false, checkError, std::nullopt);
                       });
}

void OBGoogleSignIn::SignOut() {
  Init();
  if (_googleAuth) _googleAuth->SignOut(/*revokeAccessToken=*/true);
  _tokenResponse.reset();
}

void OBGoogleSignIn::Navigate(std::string_view url) {
  platform::Current().Device().OpenUrl(std::string(url));
}

bool OBGoogleSignIn::HasSavedAuthorization() {
  Init();
  if (!_googleAuth) return false;
  const auto& saved = _googleAuth->SavedAuth();
  return saved && saved->TokenResponse && saved->ClientId == _googleAuth->ClientId();
}

Routine OBGoogleSignIn::ResumeSignIn(std::shared_ptr<std::optional<std::string>> idToken,
                                     LateTokenCallback onLateToken) {
  // Without a saved authorization GetAccessToken would open the sign-in page, which resuming must
  // not do.
  if (!HasSavedAuthorization()) co_return;
  // The flags are shared because the answer may come after this routine has ended.
  auto hasAnswered = std::make_shared<bool>(false);
  auto isLate = std::make_shared<bool>(false);
  GetAccessToken([idToken, hasAnswered, isLate, onLateToken](
                     bool success, const std::string&, const std::optional<std::string>& token) {
    *hasAnswered = true;
    if (!success || !token) return;
    if (!*isLate) {
      *idToken = token;
    } else if (onLateToken) {
      logger.Info("The saved Google sign-in is renewed after all");
      onLateToken(*token);
    }
  });
  const double deadline = Time::RealNow() + ResumeTimeout;
  // Ends on whichever comes first, the answer or the deadline. A failed answer ends it as well and
  // leaves `idToken` as it was.
  co_await Until([hasAnswered, deadline] { return *hasAnswered || Time::RealNow() > deadline; });
  if (*hasAnswered) co_return;
  // A renewal that comes later still keeps the saved sign-in up to date, and goes to
  // `onLateToken`.
  *isLate = true;
  logger.Warning("The saved Google sign-in took too long to renew");
}

void OBGoogleSignIn::OnApplicationPause(bool paused) {
  // Being paused counts as losing the front and resuming as gaining it, which drives the
  // cancellation check in GoogleAuth.
  if (_googleAuth) _googleAuth->FocusChanged(!paused);
}

void OBGoogleSignIn::AnswerUnavailable() {
  logger.Warning(UnavailableError);
  const std::string error(UnavailableError);
  // Each callback is taken out of its member before it is called, so it is answered once, and a
  // new request made from inside it is not overwritten.
  if (const auto callback = std::exchange(SignInResponse, nullptr)) callback(false, error, {});
  if (const auto callback = std::exchange(TokenAccessResponse, nullptr)) callback(false, error, {});
}
