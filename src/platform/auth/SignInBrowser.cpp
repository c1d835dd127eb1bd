/*
 * Checks that the address parses and is a web address before the device opens it; each failure
 * throws the same error.
 */
#include "platform/auth/SignInBrowser.h"

#include <stdexcept>

#include "platform/Platform.h"
#include "platform/wire/Url.h"

namespace platform::auth {

void OpenSignInPage(const std::string& url) {
  const auto address = Url::Parse(url);
  if (!address || !address->IsWeb() || !Current().Device().OpenUrl(url)) {
    throw std::runtime_error("The sign-in page cannot be opened.");
  }
}

}  // namespace platform::auth
