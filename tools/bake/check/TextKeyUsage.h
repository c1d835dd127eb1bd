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
  // family: each "{...}" stands for any run of characters. A literal that is the whole key of an
  // `iLoc::T` call is also a request, which `file` names.
  void AddCode(std::string_view source, std::string_view file = {});
  // The members "key" of a prefab's or a scene's labels, as requests.
  void AddLabelKeys(std::string_view document, std::string_view file);

  // A name, or a family such as "t{}major{}_name".
  void AddName(std::string_view name);

  // Case does not count.
  bool AsksFor(std::string_view key) const;

  // A key that the game is sure to look up as it stands, and where it does.
  struct Request {
    std::string key;    // Lower-cased.
    std::string where;  // "file:line".
  };
  const std::vector<Request>& Requests() const { return _requests; }

 private:
  std::unordered_set<std::string> _names;
  std::vector<std::vector<std::string>> _families;  // The fixed pieces, in order.
  std::vector<Request> _requests;
};

}  // namespace bake
