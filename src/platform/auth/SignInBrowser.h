// Opens a provider's sign-in page in the system's browser, which comes back to the game through a
// deep link.
#pragma once

#include <string>

namespace platform::auth {

// Throws a std::runtime_error when the page cannot be opened.
void OpenSignInPage(const std::string& url);

}  // namespace platform::auth
