/*
 * Each public operation stores its callback, has Initialize settle the redirect address, and then
 * either answers from the saved authorization or calls Auth to open the page. The way back is
 * OnDeepLinkActivated, which checks the link and hands the code to PerformCodeExchange; the reply
 * fills `_savedAuth`, and for a sign-in RequestUserInfo follows. A non-empty `_codeVerifier` marks
 * a flow as open, so the steps that end one clear it before they answer. Auth also writes the flow
 * to the secret store, from which TryResume restores it after a restart. Requests and the
 * deep-link subscription are tied to `_self`, since their handlers use this object.
 */
#include "game/online/signin/GoogleAuth.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/Platform.h"
#include "platform/auth/DeepLinks.h"
#include "platform/auth/Pkce.h"
#include "platform/auth/SignInBrowser.h"
#include "platform/wire/Digest.h"
#include "platform/wire/Url.h"

namespace {

using engine::Json;
using platform::auth::TokenReplyError;

constexpr size_t StateBytes = 16;
constexpr const char* FormType = "application/x-www-form-urlencoded";
constexpr int ServerErrors = 500;

// The 16 random bytes become 32 hex digits, which need no escaping in an address and cannot hold
// the "|" that separates the parts of the stored flow.
std::string NewState() { return platform::ToHex(platform::SecureRandomBytes(StateBytes)); }

// OAuth wants the scopes in one text with single blanks between them: "openid" and "email" give
// "openid email", and an empty list gives an empty text.
std::string JoinScopes(const std::vector<std::string>& scopes) {
  std::string joined;
  for (const std::string& scope : scopes) joined += (joined.empty() ? "" : " ") + scope;
  return joined;
}

platform::HttpRequest PostForm(std::string url, const platform::QueryValues& form) {
  return {.method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", FormType}, {"Accept", "application/json"}},
          .body = platform::BuildQuery(form)};
}

// A field that is missing or not a text reads as empty instead of throwing, so a sparse reply
// still gives a usable record.
std::string TextOf(const Json& json, const char* name) {
  const auto value = json.find(name);
  return value != json.end() && value->is_string() ? value->get<std::string>() : "";
}

// Throws a TokenReplyError, which never quotes the reply.
UserInfo ParseUserInfo(std::string_view reply) {
  // With exceptions off, text that is not JSON parses to a discarded value. That is not an object
  // either, so bad syntax and a wrong shape end in the same throw.
  const Json json = Json::parse(reply, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw TokenReplyError("The user-info reply is malformed.");
  // Anything other than true or the text "true" counts as unverified, a missing field included.
  const auto verified = json.find("email_verified");
  return {.sub = TextOf(json, "sub"),
          .name = TextOf(json, "name"),
          .given_name = TextOf(json, "given_name"),
          .family_name = TextOf(json, "family_name"),
          .picture = TextOf(json, "picture"),
          .email = TextOf(json, "email"),
          // Some providers give it as a text.
          .email_verified = verified != json.end() && (*verified == true || *verified == "true"),
          .locale = TextOf(json, "locale")};
}

// Uses the field names that ParseUserInfo reads, because the constructor passes the saved text
// through that function. A field added to one must be added to the other.
std::string UserInfoToJson(const UserInfo& user) {
  return Json{{"sub", user.sub},
              {"name", user.name},
              {"given_name", user.given_name},
              {"family_name", user.family_name},
              {"picture", user.picture},
              {"email", user.email},
              {"email_verified", user.email_verified},
              {"locale", user.locale}}
      .dump();
}

}  // namespace

GoogleAuth::GoogleAuth(Component& host, std::optional<GoogleAuthSettings> settings)
    : _host(host),
      _settings(settings ? std::move(*settings) : GoogleAuthSettings::Load()),
      _store(std::string(SavedKey)) {
  // The tokens are taken over before the user info is parsed, so user info that cannot be read
  // costs only itself and leaves the saved sign-in in place.
  if (const auto saved = _store.Load()) {
    _savedAuth = SavedAuthorization{.ClientId = saved->ClientId, .TokenResponse = saved->Tokens};
    try {
      if (saved->UserInfo) _savedAuth->UserInfo = ParseUserInfo(*saved->UserInfo);
    } catch (const TokenReplyError&) {
      // The user info is read again with the next sign-in.
    }
  }
  // A link can arrive before any operation has begun. `_redirectUri` and `_codeVerifier` are still
  // empty then, and OnDeepLinkActivated turns it away.
  platform::DeepLinks::OnDeepLinkActivated.Subscribe(
      &_self, [this](const std::string& link) { OnDeepLinkActivated(link); });
}

// The handler captures `this`, so it must be gone before the object is. `&_self` is the key it was
// subscribed under.
GoogleAuth::~GoogleAuth() { platform::DeepLinks::OnDeepLinkActivated.Unsubscribe(&_self); }

// Runs at the start of each operation that may open the page. With the scheme "game" the redirect
// address becomes "game:/oauth2/google", with a single slash, and OnDeepLinkActivated compares
// links with exactly that form.
void GoogleAuth::Initialize() {
  _implementation = Implementation::DeepLinking;
  _redirectUri = _settings.CustomUriSchemeGeneric + std::string(RedirectPath);
  // Tokens belong to the client they were issued to, so a sign-in saved under another client id is
  // dropped here, before an operation can answer from it.
  if (_savedAuth && _savedAuth->ClientId != ClientId()) {
    _savedAuth.reset();
    _store.Delete();
  }
}

void GoogleAuth::SignIn(UserInfoCallback callback, bool caching) {
  // Assigning the whole struct also empties the other two callbacks, so an answer meant for this
  // operation cannot reach the caller of an earlier one.
  _callback = {.UserInfo = std::move(callback)};
  Initialize();
  if (!_savedAuth || !_savedAuth->TokenResponse) return Auth(/*withCodeChallenge=*/true);
  // Answers before SignIn returns, without a request and without looking at whether the access
  // token has expired.
  if (caching && _savedAuth->UserInfo) return _callback.UserInfo(true, "", _savedAuth->UserInfo);
  // A saved sign-in that the provider refuses is dropped, and the player signs in afresh. One that
  // cannot be checked now, offline or with the provider down, is kept for the next try.
  const auto startAgain = [this] {
    // SignOut leaves `_callback` alone, so the page opened next still answers the caller of this
    // SignIn. The token is not revoked, as the provider has just refused it.
    SignOut(/*revokeAccessToken=*/false);
    Auth(/*withCodeChallenge=*/true);
  };
  const auto readUserInfo = [this, startAgain](const std::string& accessToken) {
    // The callback is looked up when the answer comes rather than captured now, so after Cancel
    // there is none left to call.
    RequestUserInfo(
        accessToken,
        [this](bool success, const std::string& error, const std::optional<UserInfo>& user) {
          if (_callback.UserInfo) _callback.UserInfo(success, error, user);
        },
        startAgain);
  };
  if (_savedAuth->TokenResponse->IsExpired()) {
    Log("Refreshing expired access token...");
    RefreshAccessToken([this, readUserInfo](bool success, const std::string& error,
                                            const std::optional<TokenResponse>& reply) {
      if (success) return readUserInfo(reply->AccessToken);
      // A refused renewal has dropped the saved sign-in.
      if (!_savedAuth) return Auth(/*withCodeChallenge=*/true);
      if (_callback.UserInfo) _callback.UserInfo(false, error, std::nullopt);
    });
  } else {
    Log("Using saved access token...");
    readUserInfo(_savedAuth->TokenResponse->AccessToken);
  }
}

// A token that is still valid is handed over before this returns. Unlike SignIn, a refused renewal
// is reported as a failure and does not open the page; the saved sign-in is gone by then, so the
// next call does.
void GoogleAuth::GetTokenResponse(TokenResponseCallback callback) {
  _callback = {.TokenResponse = std::move(callback)};
  Initialize();
  if (!_savedAuth || !_savedAuth->TokenResponse) return Auth(/*withCodeChallenge=*/true);
  if (!_savedAuth->TokenResponse->IsExpired()) {
    return _callback.TokenResponse(true, "", _savedAuth->TokenResponse);
  }
  Log("Refreshing expired access token...");
  RefreshAccessToken(
      [this](bool success, const std::string& error, const std::optional<TokenResponse>& reply) {
        if (_callback.TokenResponse) _callback.TokenResponse(success, error, reply);
      });
}

void GoogleAuth::GetAuthorizationCode(AuthorizationCodeCallback callback) {
  _callback = {.AuthorizationCode = std::move(callback)};
  Initialize();
  // The caller receives the code alone and not the verifier, so no challenge is sent that an
  // exchange elsewhere would have to meet.
  Auth(/*withCodeChallenge=*/false);
}

// Starts a new flow in place of any open one: the fresh state and verifier make links that belong
// to an earlier page fail the check of the state.
void GoogleAuth::Auth(bool withCodeChallenge) {
  _wantsBareCode = !withCodeChallenge;
  _state = NewState();
  // Made even when no challenge is sent, because a non-empty verifier is also what marks the flow
  // as open.
  _codeVerifier = platform::auth::NewCodeVerifier();
  // In the secret store: the verifier is what makes the code worth anything.
  try {
    // Written before the page opens, since the game may be closed while the browser is in front.
    // TryResume expects exactly these three parts in this order. If the store fails, the flow goes
    // on from the members.
    platform::Current().Secrets().Set(std::string(TempKey),
                                      _state + "|" + _codeVerifier + "|" + _redirectUri);
  } catch (const std::system_error& error) {
    engine::Log::Warning(std::string("The sign-in cannot be resumed after a restart: ") +
                         error.what());
  }
  // Registered before the page opens and takes the front, so that a player who comes back without
  // an answer can be noticed.
  if (!_settings.ManualCancellation) {
    _focusHook.Register([this] { _host.StartRoutine(UserCancelledHook()); });
  }
  std::string address = _settings.AuthorizationEndpoint + "?response_type=code&scope=" +
                        platform::PercentEncode(JoinScopes(_settings.AccessScopes)) +
                        "&redirect_uri=" + platform::PercentEncode(_redirectUri) +
                        "&client_id=" + platform::PercentEncode(ClientId()) + "&state=" + _state;
  // Only the verifier's SHA-256 hash goes through the browser. The verifier itself is sent with
  // the code exchange, which shows the provider that both requests come from the same client.
  if (withCodeChallenge) {
    address += "&code_challenge=" + platform::auth::CodeChallenge(_codeVerifier) +
               "&code_challenge_method=S256";
  }
  // The address carries the state, so the log has only the page.
  Log("Authorization: " + _settings.AuthorizationEndpoint);
  try {
    platform::auth::OpenSignInPage(address);
  } catch (const std::runtime_error& error) {
    // No answer can come from a page that did not open. Closing the flow and the hook first keeps
    // a later "User cancelled." from following this error.
    _codeVerifier.clear();
    _focusHook.Cancel();
    InvokeError(error.what());
  }
}

void GoogleAuth::OnDeepLinkActivated(std::string deepLink) {
  Log("Deep link activated");
  if (const size_t slashes = deepLink.find(":///"); slashes != std::string::npos) {
    deepLink.replace(slashes, 4, ":/");
  }
  // The prefix alone is not enough: "game:/oauth2/googleplus" also starts with the redirect
  // address, so the address must end there or go on with "?". An empty `_redirectUri` would match
  // every link and is ruled out first.
  const bool isOurs =
      !_redirectUri.empty() && deepLink.starts_with(_redirectUri) &&
      (deepLink.size() == _redirectUri.size() || deepLink[_redirectUri.size()] == '?');
  // An empty verifier means that no flow is open. This also drops a link delivered twice, because
  // handling it the first time has cleared the verifier.
  if (!isOurs || _codeVerifier.empty()) return Log("Unexpected deep link.");
  const size_t query = deepLink.find('?');
  const platform::QueryValues values = platform::ParseQuery(
      query == std::string::npos ? std::string_view()
                                 : std::string_view(deepLink).substr(query + 1));
  if (const auto error = values.find("error"); error != values.end()) {
    // The provider has said no, so no answer can follow: the flow ends here.
    _codeVerifier.clear();
    _focusHook.Cancel();
    return InvokeError(error->second);
  }
  const auto state = values.find("state");
  const auto code = values.find("code");
  if (state == values.end() || code == values.end()) return;
  // A state that differs belongs to another flow. The link is ignored and the verifier kept, so
  // the right answer can still arrive.
  if (!platform::SecretsMatch(state->second, _state)) return Log("Unexpected response.");
  PerformCodeExchange(code->second);
}

void GoogleAuth::PerformCodeExchange(const std::string& code) {
  // The caller wanted the code itself, so the flow ends here without a request to the token
  // endpoint.
  if (_wantsBareCode) {
    _codeVerifier.clear();
    _focusHook.Cancel();
    if (_callback.AuthorizationCode) _callback.AuthorizationCode(true, "", code);
    return;
  }
  // Built before the verifier is cleared below, because the form carries it. The redirect address
  // must be the one the page was opened with, or the provider refuses the code.
  const platform::HttpRequest request =
      PostForm(_settings.TokenEndpoint, {{"code", code},
                                         {"redirect_uri", _redirectUri},
                                         {"client_id", ClientId()},
                                         {"scope", JoinScopes(_settings.AccessScopes)},
                                         {"grant_type", "authorization_code"},
                                         {"code_verifier", _codeVerifier}});
  // Closed before the request goes out: a repeated link cannot send the code again, and
  // UserCancelledHook cannot report a cancellation while the exchange runs.
  _codeVerifier.clear();
  _focusHook.Cancel();
  Log("Exchanging code for access token: " + _settings.TokenEndpoint);
  try {
    // With the record gone, TryResume has nothing to take up at a later launch.
    platform::Current().Secrets().Delete(std::string(TempKey));
  } catch (const std::system_error&) {
    // The next page replaces it.
  }
  platform::Current().Http().Send(request, &_self, [this](platform::HttpResult result) {
    if (const std::string problem = result.Problem(); !problem.empty()) return InvokeError(problem);
    try {
      _tokenResponse = TokenResponse::Parse(result.response.body);
    } catch (const TokenReplyError& error) {
      return InvokeError(error.what());
    }
    // Replaces the whole authorization, so user info from an earlier account does not stay beside
    // the new tokens. It is saved before anyone is told, and RequestUserInfo adds the new user
    // info later.
    _savedAuth = SavedAuthorization{.ClientId = ClientId(), .TokenResponse = _tokenResponse};
    SaveAuthorization();
    // A copy, because a callback may start another operation, which replaces `_callback` while the
    // old function is still running.
    const Callback callback = _callback;
    if (callback.TokenResponse) callback.TokenResponse(true, "", _tokenResponse);
    // Passes no `onRefused`: a fresh token that is refused is reported as an error and does not
    // open the page once more.
    if (callback.UserInfo) RequestUserInfo(_tokenResponse->AccessToken, callback.UserInfo);
  });
}

void GoogleAuth::RequestUserInfo(const std::string& accessToken, UserInfoCallback callback,
                                 std::function<void()> onRefused) {
  Log("Requesting user info: " + _settings.UserInfoEndpoint);
  platform::Current().Http().Send(
      {.url = _settings.UserInfoEndpoint, .headers = {{"Authorization", "Bearer " + accessToken}}},
      &_self, [this, callback, onRefused](platform::HttpResult result) {
        // The provider has answered, and not with a trouble of its own.
        const bool hasAnswered =
            result.state == platform::HttpState::Finished && result.response.status < ServerErrors;
        // With a status of 401 the provider has answered, and `onRefused` takes over if there is
        // one. A 503 or a lost connection goes to `callback` instead, which leaves the saved
        // sign-in as it is.
        if (const std::string problem = result.Problem(); !problem.empty()) {
          if (hasAnswered && onRefused) return onRefused();
          return callback(false, problem, std::nullopt);
        }
        UserInfo user;
        try {
          user = ParseUserInfo(result.response.body);
        } catch (const TokenReplyError& error) {
          // A reply that arrived but is no user info is treated like a refusal.
          if (onRefused) return onRefused();
          return callback(false, error.what(), std::nullopt);
        }
        // The player may have signed out while the request ran. The caller still gets the user,
        // but nothing is saved again.
        if (_savedAuth) {
          _savedAuth->UserInfo = user;
          SaveAuthorization();
        }
        callback(true, "", user);
      });
}

// Calling this without saved tokens is a programming error and throws at once instead of using the
// callback, so callers check first.
void GoogleAuth::RefreshAccessToken(TokenResponseCallback callback) {
  if (!_savedAuth || !_savedAuth->TokenResponse) {
    throw std::logic_error(std::string(NeedsAuthorizationError));
  }
  Log("Access token refresh: " + _settings.TokenEndpoint);
  // Copied to tell, when the reply comes, whether the saved sign-in is still the one that was
  // being renewed.
  const std::string refreshToken = _savedAuth->TokenResponse->RefreshToken;
  platform::Current().Http().Send(
      PostForm(_settings.TokenEndpoint, {{"client_id", ClientId()},
                                         {"refresh_token", refreshToken},
                                         {"grant_type", "refresh_token"}}),
      &_self, [this, refreshToken, callback](platform::HttpResult result) {
        std::string problem = result.Problem();
        std::optional<TokenResponse> reply;
        if (problem.empty()) {
          try {
            reply = TokenResponse::Parse(result.response.body);
          } catch (const TokenReplyError& error) {
            problem = error.what();
          }
        }
        // Covers both a failed request and a successful one whose body does not parse. The second
        // is not a refusal, as IsSuccess holds for it, so the saved sign-in stays.
        if (!reply) {
          engine::Log::Error("The Google sign-in could not be renewed: " + problem);
          // Only the provider's own refusal ends the saved sign-in: without a network it still
          // holds, and the player can sign in afresh once it has gone.
          const bool isRefused = result.state == platform::HttpState::Finished &&
                                 !result.response.IsSuccess() &&
                                 TokenResponse::IsRefusal(result.response.body);
          // A newer sign-in may have replaced the tokens in the meantime, and the refusal of the
          // old refresh token must not drop it.
          if (isRefused && _savedAuth && _savedAuth->TokenResponse &&
              _savedAuth->TokenResponse->RefreshToken == refreshToken) {
            Log("The saved sign-in is refused, and dropped");
            // Must come before the callback: SignIn takes a missing `_savedAuth` as the sign of a
            // refusal and then opens the page.
            SignOut(/*revokeAccessToken=*/false);
          }
          return callback(false, problem, std::nullopt);
        }
        // A provider that renews the refresh token too sends it; others keep the old one.
        if (reply->RefreshToken.empty()) reply->RefreshToken = refreshToken;
        _tokenResponse = reply;
        // An authorization dropped during the request is not brought back by the late reply.
        if (_savedAuth) {
          _savedAuth->TokenResponse = reply;
          SaveAuthorization();
        }
        callback(true, "", reply);
      });
}

// Leaves the flow under way and the callbacks untouched, which SignIn relies on when it starts
// again. The access token is read for Revoke before the authorization holding it is reset.
void GoogleAuth::SignOut(bool revokeAccessToken) {
  _tokenResponse.reset();
  if (!_savedAuth) return;
  if (revokeAccessToken && _savedAuth->TokenResponse) {
    Revoke(_savedAuth->TokenResponse->AccessToken);
  }
  _savedAuth.reset();
  _store.Delete();
}

// The result is only logged: SignOut forgets the tokens without waiting for it. A deployment
// without a revocation address skips the request.
void GoogleAuth::Revoke(const std::string& accessToken) {
  if (_settings.RevocationEndpoint.empty()) return;
  Log("Revoking access token");
  // In the form rather than the address, where a token would end up in logs along the way.
  platform::Current().Http().Send(PostForm(_settings.RevocationEndpoint, {{"token", accessToken}}),
                                  &_self, [this](platform::HttpResult result) {
                                    const std::string problem = result.Problem();
                                    Log(problem.empty() ? "Access token revoked!" : problem);
                                  });
}

void GoogleAuth::Cancel() {
  // With the redirect address and the verifier empty, a link that still arrives is turned away,
  // and a cancellation wait already running ends without a report.
  _redirectUri.clear();
  _state.clear();
  _codeVerifier.clear();
  _callback = {};
  _focusHook.Cancel();
}

// Returns without calling any callback when the game was not launched by a link, no flow is stored
// or the link is not for it.
void GoogleAuth::TryResume(UserInfoCallback callbackUserInfo,
                           TokenResponseCallback callbackTokenResponse,
                           AuthorizationCodeCallback callbackAuthorizationCode) {
  const std::string& launchUrl = platform::DeepLinks::LaunchUrl();
  if (launchUrl.empty()) return;
  const std::optional<std::string> temp = platform::Current().Secrets().Get(std::string(TempKey));
  if (!temp) return;
  const std::vector<std::string> parts = engine::Split(*temp, '|');
  // The stored text has the form "state|verifier|redirect"; any other number of parts is not a
  // flow that Auth wrote.
  if (parts.size() != 3 || !launchUrl.starts_with(parts[2])) return;
  _state = parts[0];
  _codeVerifier = parts[1];
  _redirectUri = parts[2];
  _callback = {std::move(callbackUserInfo), std::move(callbackTokenResponse),
               std::move(callbackAuthorizationCode)};
  // From here the launch address is treated like a link received while running, so its state is
  // still checked, now against the restored one.
  OnDeepLinkActivated(launchUrl);
}

void GoogleAuth::DidCompleteInitialLoad(bool loaded) {
  // A page that has loaded needs no answer yet, as the flow goes on waiting for its deep link.
  if (!loaded) InvokeError(std::string(LoadFailedError));
}

Routine GoogleAuth::UserCancelledHook() {
  if (_settings.ManualCancellation) co_return;
  // The game can be back in front a moment before the deep link is delivered. The delay gives the
  // link time to arrive and clear the verifier, which makes the check below end quietly.
  co_await RealSeconds(CancelDelay);
  if (_codeVerifier.empty()) co_return;
  _codeVerifier.clear();
  InvokeError(std::string(CancelledError));
}

void GoogleAuth::InvokeError(const std::string& error) {
  // Copied for the same reason as in PerformCodeExchange. After TryResume more than one callback
  // may be set, and each of them hears of the error.
  const Callback callback = _callback;
  if (callback.UserInfo) callback.UserInfo(false, error, std::nullopt);
  if (callback.TokenResponse) callback.TokenResponse(false, error, std::nullopt);
  if (callback.AuthorizationCode) callback.AuthorizationCode(false, error, std::nullopt);
}

// Writes the authorization as a whole, so it is called after every change to `_savedAuth` that
// should outlast this run.
void GoogleAuth::SaveAuthorization() {
  if (!_savedAuth) return;
  _store.Save({.ClientId = _savedAuth->ClientId,
               .Tokens = _savedAuth->TokenResponse,
               .UserInfo = _savedAuth->UserInfo
                               ? std::optional(UserInfoToJson(*_savedAuth->UserInfo))
                               : std::nullopt});
}

// DebugLog silences only these progress lines; the warnings and errors above go to the engine's
// log directly.
void GoogleAuth::Log(std::string_view line) const {
  if (DebugLog) engine::Log::Info("[GoogleAuth] " + std::string(line));
}

// The waiting forms

namespace {

// Shared by a waiting routine and the callback it hands over, so a callback that outlives the
// routine still has somewhere to write. `hasCome` is separate from `success` because a failure
// ends the wait too.
template <class T>
struct Answer {
  bool hasCome = false;
  bool success = false;
  std::string error;
  std::optional<T> value;
};

}  // namespace

Routine GoogleAuth::SignInAsync(std::shared_ptr<std::optional<UserInfo>> result) {
  auto answer = std::make_shared<Answer<UserInfo>>();
  SignIn(
      [answer](bool success, const std::string& error, const std::optional<UserInfo>& user) {
        *answer = {true, success, error, user};
      },
      /*caching=*/true);
  // The answer may already be there, since SignIn can call back before it returns.
  co_await Until([answer] { return answer->hasCome; });
  if (!answer->success) throw std::runtime_error(answer->error);
  *result = answer->value;
}

Routine GoogleAuth::GetTokenResponseAsync(std::shared_ptr<std::optional<TokenResponse>> result) {
  auto answer = std::make_shared<Answer<TokenResponse>>();
  GetTokenResponse(
      [answer](bool success, const std::string& error, const std::optional<TokenResponse>& reply) {
        *answer = {true, success, error, reply};
      });
  co_await Until([answer] { return answer->hasCome; });
  // Thrown before `result` is touched, so after a failure it holds what the caller put there.
  if (!answer->success) throw std::runtime_error(answer->error);
  *result = answer->value;
}

Routine GoogleAuth::GetAuthorizationCodeAsync(std::shared_ptr<std::optional<std::string>> result) {
  auto answer = std::make_shared<Answer<std::string>>();
  GetAuthorizationCode(
      [answer](bool success, const std::string& error, const std::optional<std::string>& code) {
        *answer = {true, success, error, code};
      });
  // The code comes only after the player has been through the page, so this wait lasts as long as
  // that takes.
  co_await Until([answer] { return answer->hasCome; });
  if (!answer->success) throw std::runtime_error(answer->error);
  *result = answer->value;
}
