// The text form of a save: compact JSON with every field in its fixed place, absent ones as null.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/save/MainRecord.h"

namespace RecordJson {

class ReadError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Write(const MainRecord& record);
// Missing keys read as absent and unknown ones are ignored. Throws a ReadError for a text that is
// no JSON, and for a value that does not fit its field.
MainRecord Read(std::string_view text);

}  // namespace RecordJson
