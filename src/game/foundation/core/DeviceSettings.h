// The device's on/off switches, such as "setting.music", kept in the stored settings.
#pragma once

#include <string>

#include "game/foundation/core/WDEvent.h"

namespace Wendrel::Utils {

class DeviceSettings {
 public:
  // With the switch's name and state, also when it is set to what it was.
  static inline WDEvent<const std::string&, bool> OnSettingChanged;

  static void SetEnabled(std::string_view settingName, bool isEnabled);
  static bool IsEnabled(std::string_view settingName, bool defaultValue);
};

}  // namespace Wendrel::Utils
