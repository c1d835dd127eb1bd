// Signing in with an Apple account, for devices that offer it: at start it signs in quietly the
// Apple user remembered from an earlier run while that one is still authorised, and on request it
// runs a full sign-in that asks for the e-mail address. A sign-in is announced with its identity
// token. Where the device has no Apple sign-in, start-up says so at once and nothing else happens.
#pragma once

#include <optional>
#include <string>

#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/core/WDSingleton.h"
#include "platform/auth/AppleSignIn.h"

namespace Wendrel::Utils {

class WDAppleSigninManager : public WDSingleton<WDAppleSigninManager> {
 public:
  using AppleIdCredential = platform::auth::AppleCredential;

  // With (none, none) when start-up finds no quiet sign-in to do.
  static inline WDEvent<const std::optional<std::string>&, const std::optional<std::string>&>
      OnAppleStartup;
  // With the credential and its identity token.
  static inline WDEvent<const AppleIdCredential&, const std::string&> OnAppleLogIn;

  // The remembered Apple user; nothing when none is stored.
  static std::optional<std::string> AppleID();

  void Initialize();
  void QuickLogin();
  void Login();

 private:
  void Awake() override;
  void Update() override;
  // The device's service, once Initialize has found it supported.
  platform::auth::AppleSignIn* Service() const;
  void HandleLogin(const std::optional<AppleIdCredential>& credential, const std::string& error,
                   bool isQuiet);
  static void Trace(std::string_view step);

  static inline std::string appleID;
  bool _hasAppleAuthManager = false;
};

}  // namespace Wendrel::Utils
