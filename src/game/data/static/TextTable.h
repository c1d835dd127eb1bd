// Reads the static tables whose lines are fields with a "~" between them, or a key and a value.
// Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TextTable {

using Row = std::vector<std::string>;

enum class EmptyLines { AreFaults, AreSkipped };

inline constexpr char Separator = '~';
inline constexpr char KeySeparator = '=';

// A line break at the end of the text starts no further line.
std::vector<std::string> Lines(std::string_view text);
// A line with too few fields is skipped, with an error that names it.
std::vector<Row> Rows(std::string_view tableName, std::string_view text, size_t fieldCount,
                      char separator = Separator, EmptyLines emptyLines = EmptyLines::AreFaults);
// The values of the lines "KEY=VALUE" with that key, in order. A second "=" ends a value.
std::vector<std::string> ValuesOf(std::string_view key, std::string_view text);

}  // namespace TextTable
