// The locale of a Linux desktop.
#pragma once

#include <string>

#include "platform/device/Device.h"

namespace platform {

// As the environment names it, such as "fr_FR.UTF-8".
std::string SystemLocaleName();
// A name that names no language, such as "C", is English without a region.
Locale DescribeLocale(const std::string& name);

}  // namespace platform
