// The app's version.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace Corvessa::NativeUtils {

inline std::string GetAppVersion() { return platform::Current().Device().AppVersion(); }
inline std::string GetAppBuildNumber() { return platform::Current().Device().BuildNumber(); }

}  // namespace Corvessa::NativeUtils

namespace CurrentBundleVersion {

// With the build number, as in "1.4.2.118".
inline std::string version() {
  return Corvessa::NativeUtils::GetAppVersion() + '.' + Corvessa::NativeUtils::GetAppBuildNumber();
}

}  // namespace CurrentBundleVersion
