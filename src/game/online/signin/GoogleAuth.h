// Signs the player in with a Google account by OAuth 2.0 with PKCE: the sign-in page opens in the
// browser, which sends the player back through a deep link on the game's URI scheme; the code is
// exchanged for tokens, which are kept for later runs and refreshed as they expire, and the
// account's user info is read. One flow at a time: a new operation takes over the callbacks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/online/signin/GoogleAuthSettings.h"
#include "game/online/signin/UserInfo.h"
#include "platform/auth/FocusHook.h"
#include "platform/auth/SavedAuthorization.h"
#include "platform/auth/TokenResponse.h"

class GoogleAuth {
 public:
  using TokenResponse = platform::auth::TokenResponse;
  using UserInfoCallback =
      std::function<void(bool success, const std::string& error, const std::optional<UserInfo>&)>;
  using TokenResponseCallback = std::function<void(bool success, const std::string& error,
                                                   const std::optional<TokenResponse>&)>;
  using AuthorizationCodeCallback = std::function<void(bool success, const std::string& error,
                                                       const std::optional<std::string>& code)>;

  // The callbacks of the operation under way; any may be absent.
  struct Callback {
    UserInfoCallback UserInfo;
    TokenResponseCallback TokenResponse;
    AuthorizationCodeCallback AuthorizationCode;
  };

  struct SavedAuthorization {
    std::string ClientId;
    std::optional<GoogleAuth::TokenResponse> TokenResponse;
    std::optional<::UserInfo> UserInfo;
  };

  enum class Implementation { DeepLinking = 0, LoopbackFlow = 1, AuthorizationMiddleware = 2 };

  // The flow under way, in the secret store: state, verifier and redirect address.
  static constexpr std::string_view TempKey = "oauth.temp";
  // The saved authorization, in the secret store.
  static constexpr std::string_view SavedKey = "oauth.google";
  static constexpr std::string_view RedirectPath = ":/oauth2/google";
  static constexpr float CancelDelay = 1;  // Real seconds after the game is back in front.

  static constexpr std::string_view CancelledError = "User cancelled.";
  static constexpr std::string_view LoadFailedError = "Failed to load auth screen.";
  static constexpr std::string_view NeedsAuthorizationError = "Initial authorization is required.";

  // `host` runs its waits and outlives it. Without settings, those of the deployment.
  explicit GoogleAuth(Component& host, std::optional<GoogleAuthSettings> settings = {});
  ~GoogleAuth();
  GoogleAuth(const GoogleAuth&) = delete;
  GoogleAuth& operator=(const GoogleAuth&) = delete;

  const std::string& ClientId() const { return _settings.ClientIdGeneric; }
  const std::optional<SavedAuthorization>& SavedAuth() const { return _savedAuth; }
  // Of this run.
  const std::optional<TokenResponse>& LastTokenResponse() const { return _tokenResponse; }
  bool IsFlowOpen() const { return !_codeVerifier.empty(); }

  // Answers from the saved authorization where it can; with `caching`, at once when that holds the
  // user info.
  void SignIn(UserInfoCallback callback, bool caching);
  void GetTokenResponse(TokenResponseCallback callback);
  // Always opens the page, and ends with its code.
  void GetAuthorizationCode(AuthorizationCodeCallback callback);
  void SignOut(bool revokeAccessToken);
  // Forgets the flow under way; its answers then go nowhere.
  void Cancel();
  // Takes up the flow that the game was launched to finish, from the launch address.
  void TryResume(UserInfoCallback callbackUserInfo, TokenResponseCallback callbackTokenResponse,
                 AuthorizationCodeCallback callbackAuthorizationCode);
  void DidCompleteInitialLoad(bool loaded);

  // The waiting forms: each ends when its answer has come, with the result in `result`, or throws
  // a std::runtime_error with the error's text.
  Routine SignInAsync(std::shared_ptr<std::optional<UserInfo>> result);
  Routine GetTokenResponseAsync(std::shared_ptr<std::optional<TokenResponse>> result);
  Routine GetAuthorizationCodeAsync(std::shared_ptr<std::optional<std::string>> result);

  // The game's window or app has gained or lost the front.
  void FocusChanged(bool hasFocus) { _focusHook.FocusChanged(hasFocus); }
  void OnDeepLinkActivated(std::string deepLink);

  bool DebugLog = true;

 private:
  void Initialize();
  void Auth(bool withCodeChallenge);
  void PerformCodeExchange(const std::string& code);
  // A reply that refuses the access token goes to `onRefused` where there is one.
  void RequestUserInfo(const std::string& accessToken, UserInfoCallback callback,
                       std::function<void()> onRefused = {});
  void RefreshAccessToken(TokenResponseCallback callback);
  void Revoke(const std::string& accessToken);
  void InvokeError(const std::string& error);
  Routine UserCancelledHook();
  void SaveAuthorization();
  void Log(std::string_view line) const;

  Component& _host;
  GoogleAuthSettings _settings;
  platform::auth::SavedAuthorizationStore _store;
  std::optional<SavedAuthorization> _savedAuth;
  std::optional<TokenResponse> _tokenResponse;
  Implementation _implementation = Implementation::DeepLinking;
  std::string _redirectUri;
  std::string _state;
  std::string _codeVerifier;
  bool _wantsBareCode = false;
  Callback _callback;
  platform::auth::FocusHook _focusHook;
  // Owns the answers of requests and the deep-link subscription.
  engine::Referable _self;
};
