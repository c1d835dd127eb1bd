// What the game asks the language tables for: every name that a prefab, a scene, a data file or the
// code spells out, and the families of keys that code builds as it runs ("t{}major{}_name").
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace bake {

class TextKeyUsage {
 public:
  // Every string of a JSON document counts, member names included.
  void AddJson(std::string_view document);
  // Every field of a data table, however its columns are separated.
  void AddTable(std::string_view table);
  // Every string literal of a C++ source. One that holds "{...}" with a few letters beside it is a
  // family: each "{...}" stands for any run of characters.
  void AddCode(std::string_view source);

  // A name, or a family such as "t{}major{}_name".
  void AddName(std::string_view name);

  // Case does not count.
  bool AsksFor(std::string_view key) const;

 private:
  std::unordered_set<std::string> _names;
  std::vector<std::vector<std::string>> _families;  // The fixed pieces, in order.
};

}  // namespace bake
