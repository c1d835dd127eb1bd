// Whether the device has any network.
#pragma once

#include "platform/Platform.h"

namespace WDNetworkTester {

inline bool IsOnline() { return platform::Current().Device().IsOnline(); }

}  // namespace WDNetworkTester
