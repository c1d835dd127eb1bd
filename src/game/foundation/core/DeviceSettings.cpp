/*
 * Stores a switch as 1 or 0 and reads back anything but zero as on; the write comes before the
 * event, so listeners can already read the new state.
 */
#include "game/foundation/core/DeviceSettings.h"

#include "platform/Platform.h"

namespace Wendrel::Utils {

void DeviceSettings::SetEnabled(std::string_view settingName, bool isEnabled) {
  platform::Current().Settings().SetInt(settingName, isEnabled);
  OnSettingChanged.Raise(std::string(settingName), isEnabled);
}

bool DeviceSettings::IsEnabled(std::string_view settingName, bool defaultValue) {
  return platform::Current().Settings().GetInt(settingName, defaultValue) != 0;
}

}  // namespace Wendrel::Utils
