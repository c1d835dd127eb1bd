// The parameters of a text, as a flat list of names and values: {"amount", "500", "horse", name}.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class iLocHash {
 public:
  iLocHash() = default;
  // A list of odd length is logged as an error and replaces nothing.
  iLocHash(std::initializer_list<std::string_view> list);

  // Each name, with its braces, and its value, in the order given.
  std::vector<std::pair<std::string, std::string>> Table;
};
