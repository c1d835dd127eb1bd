// Something is wrong with a file that the game loads or bakes. The message names the file, and the
// place in it where there is one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string_view where, std::string_view problem)
      : std::runtime_error(std::string(where) + ": " + std::string(problem)) {}
};

}  // namespace engine
