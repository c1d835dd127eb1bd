// The checksum that is stored beside the save and the cached configuration.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The SHA-1 of the texts, each followed by its length in UTF-16 code units, in upper-case
// hexadecimal.
std::string TextHash(std::initializer_list<std::string_view> texts);
