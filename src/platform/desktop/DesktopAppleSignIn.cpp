// The desktop has no Apple sign-in: every request answers that it is unsupported.
#include "platform/auth/AppleSignIn.h"

namespace platform::auth {
namespace {

constexpr const char* Unsupported = "Signing in with Apple is unsupported on this device.";

class DesktopAppleSignIn : public AppleSignIn {
 public:
  bool IsSupported() const override { return false; }
  void GetCredentialState(const std::string&, StateCallback callback) override {
    // The callback runs before the call returns, so callers must be ready for an answer at once.
    callback(std::nullopt, Unsupported);
  }
  void QuickLogin(LoginCallback callback) override { callback(std::nullopt, Unsupported); }
  void Login(bool, LoginCallback callback) override { callback(std::nullopt, Unsupported); }
  void Update() override {}
};

std::unique_ptr<AppleSignIn>& Service() {
  // Built on first use, which spares it any dependence on the order of static initialisation.
  static std::unique_ptr<AppleSignIn> service = std::make_unique<DesktopAppleSignIn>();
  return service;
}

}  // namespace

AppleSignIn& AppleSignInService() { return *Service(); }

void ReplaceAppleSignIn(std::unique_ptr<AppleSignIn> service) {
  // Null brings the desktop service back. The previous service is destroyed, so references to it
  // must not be kept across this call.
  Service() = service ? std::move(service) : std::make_unique<DesktopAppleSignIn>();
}

}  // namespace platform::auth
