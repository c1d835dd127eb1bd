#include "game/data/static/TextTable.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

std::vector<TextTable::Row> TextTable::Rows(std::string_view tableName, std::string_view text,
                                            size_t fieldCount) {
  std::vector<Row> rows;
  int number = 0;
  for (const std::string& line : engine::Split(text, '\n')) {
    ++number;
    if (line.empty()) continue;
    Row row = engine::Split(line, Separator);
    if (row.size() >= fieldCount) {
      rows.push_back(std::move(row));
    } else {
      engine::Log::Error("{}, line {}: {} fields where {} are needed", tableName, number,
                         row.size(), fieldCount);
    }
  }
  return rows;
}
