/*
 * Signs the player in through the device's Apple service and raises the outcome as static events.
 * Initialize has to find the service supported first: until then Service() answers null, and
 * QuickLogin, Login and Update do nothing. Both logins end in HandleLogin, which stores the user
 * before it raises OnAppleLogIn. A later Initialize reads that user back through AppleID() and
 * goes on to QuickLogin only if its credential state is Authorized.
 */
#include "game/online/signin/WDAppleSigninManager.h"

#include "engine/scene/Schema.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"

namespace Wendrel::Utils {
namespace {

Wendrel::Logger logger("WDAppleSigninManager");

const char* NameOf(platform::auth::AppleCredentialState state) {
  switch (state) {
    case platform::auth::AppleCredentialState::Revoked:
      return "Revoked";
    case platform::auth::AppleCredentialState::Authorized:
      return "Authorized";
    case platform::auth::AppleCredentialState::NotFound:
      return "NotFound";
    case platform::auth::AppleCredentialState::Transferred:
      return "Transferred";
  }
  // Reached only by a value outside the enumerators above, since the switch has no default.
  return "Unknown";
}

}  // namespace

PLAIN_COMPONENT(WDAppleSigninManager);

// The static copy is filled from the stored settings on first use and answers from then on. A
// missing key is not remembered, so the next call looks in the settings again.
std::optional<std::string> WDAppleSigninManager::AppleID() {
  if (appleID.empty()) {
    const platform::Settings& settings = platform::Current().Settings();
    if (!settings.Has(PlayerPrefKeys::AppleID)) return std::nullopt;
    appleID = settings.GetString(PlayerPrefKeys::AppleID);
  }
  return appleID;
}

void WDAppleSigninManager::Initialize() {
  platform::auth::AppleSignIn& service = platform::auth::AppleSignInService();
  if (!service.IsSupported()) {
    Trace("G");
    return OnAppleStartup.Raise(std::nullopt, std::nullopt);
  }
  Trace("C");
  _hasAppleAuthManager = true;
  const std::optional<std::string> user = AppleID();
  if (!user) {
    Trace("F");
    return OnAppleStartup.Raise(std::nullopt, std::nullopt);
  }
  // The answer may come after this component has gone, so the callback holds a Ref and tests it
  // before doing anything.
  const Ref<WDAppleSigninManager> self = this;
  service.GetCredentialState(
      *user,
      [self](std::optional<platform::auth::AppleCredentialState> state, const std::string& error) {
        if (!self) return;
        if (!state) {
          Trace("E");
          return logger.Error("Failed Apple GetCredentialState with error `" + error + "`.");
        }
        Trace("D");
        if (*state == platform::auth::AppleCredentialState::Authorized) {
          Trace("R");
          return self->QuickLogin();
        }
        // Revoked, NotFound and Transferred all end here: start-up is announced with no user, and
        // the stored one is left as it was.
        Trace(std::string("H for state ") + NameOf(*state));
        OnAppleStartup.Raise(std::nullopt, std::nullopt);
      });
}

void WDAppleSigninManager::QuickLogin() {
  platform::auth::AppleSignIn* service = Service();
  if (!service) return;
  Trace("J");
  const Ref<WDAppleSigninManager> self = this;
  service->QuickLogin(
      [self](const std::optional<AppleIdCredential>& credential, const std::string& error) {
        Trace("K");
        if (self) self->HandleLogin(credential, error, /*isQuiet=*/true);
      });
}

void WDAppleSigninManager::Login() {
  platform::auth::AppleSignIn* service = Service();
  if (!service) return;
  Trace("I");
  const Ref<WDAppleSigninManager> self = this;
  service->Login(
      /*includeEmail=*/true,
      [self](const std::optional<AppleIdCredential>& credential, const std::string& error) {
        Trace("M");
        if (self) self->HandleLogin(credential, error, /*isQuiet=*/false);
      });
}

// Takes the answers of both logins; `isQuiet` only chooses the letter that a failure is logged
// with, "L" for the quiet one and "N" for the full one.
void WDAppleSigninManager::HandleLogin(const std::optional<AppleIdCredential>& credential,
                                       const std::string& error, bool isQuiet) {
  if (!credential) {
    return logger.Warning(std::string(isQuiet ? "L" : "N") + " with error " + error);
  }
  // Another kind of credential, such as a stored password, is not a sign-in.
  if (!credential->isAppleId) return;
  // The cached and the stored user change together, and before the event, so a handler that asks
  // AppleID() already gets the new user.
  appleID = credential->user;
  platform::Settings& settings = platform::Current().Settings();
  settings.SetString(PlayerPrefKeys::AppleID, credential->user);
  settings.Save();
  Trace("O");
  OnAppleLogIn.Raise(*credential, credential->identityToken);
}

// The remembered user is read afresh in each game, as the stored settings are.
void WDAppleSigninManager::Awake() { appleID.clear(); }

void WDAppleSigninManager::Update() {
  if (platform::auth::AppleSignIn* service = Service()) service->Update();
}

// Null until Initialize has set the flag, which is why each caller tests the result.
platform::auth::AppleSignIn* WDAppleSigninManager::Service() const {
  return _hasAppleAuthManager ? &platform::auth::AppleSignInService() : nullptr;
}

void WDAppleSigninManager::Trace(std::string_view step) {
  Log::Info("[WDAppleSigninManager] " + std::string(step));
}

}  // namespace Wendrel::Utils
