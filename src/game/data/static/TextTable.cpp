/*
 * Cuts table text into lines and lines into fields, either as rows of a minimum width or as the
 * values of one key. Both readers start from Lines, so they agree on where a text ends.
 */
#include "game/data/static/TextTable.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

std::vector<std::string> TextTable::Lines(std::string_view text) {
  std::vector<std::string> lines = engine::Split(text, '\n');
  // "A\nB\n" splits into "A", "B" and an empty piece, which goes. Only one is removed, so a blank
  // line before the end remains.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<TextTable::Row> TextTable::Rows(std::string_view tableName, std::string_view text,
                                            size_t fieldCount, char separator,
                                            EmptyLines emptyLines) {
  std::vector<Row> rows;
  int number = 0;
  for (const std::string& line : Lines(text)) {
    // Counts skipped lines too, so the number in an error matches the text.
    ++number;
    if (line.empty() && emptyLines == EmptyLines::AreSkipped) continue;
    Row row = engine::Split(line, separator);
    // Extra fields are kept.
    if (row.size() >= fieldCount) {
      rows.push_back(std::move(row));
    } else {
      engine::Log::Error(fmt::format("{}, line {}: {} fields where {} are needed", tableName,
                                     number, row.size(), fieldCount));
    }
  }
  return rows;
}

std::vector<std::string> TextTable::ValuesOf(std::string_view key, std::string_view text) {
  std::vector<std::string> values;
  for (const std::string& line : Lines(text)) {
    Row fields = engine::Split(line, KeySeparator);
    if (fields.size() > 1 && fields[0] == key) values.push_back(std::move(fields[1]));
  }
  return values;
}
