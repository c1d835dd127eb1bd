// The form of the settings and the secrets on disk: one JSON object of integers and texts.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/device/DataFolder.h"

namespace platform::ValueFile {

using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// None when there is no such file. A damaged one is set aside.
Values Read(const DataFolder& folder, std::string_view name);
void Write(const DataFolder& folder, std::string_view name, const Values& values);

}  // namespace platform::ValueFile
