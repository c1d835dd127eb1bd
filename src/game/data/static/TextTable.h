// Reads the static tables whose lines are fields with a "~" between them. Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextTable {

using Row = std::vector<std::string>;

inline constexpr char Separator = '~';

// Empty lines are skipped. So is a line with too few fields, with an error that names it.
std::vector<Row> Rows(std::string_view tableName, std::string_view text, size_t fieldCount);

}  // namespace TextTable
