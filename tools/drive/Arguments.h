// What follows a command's name on its line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace drive {

// A command could not be carried out. Its text follows "fail" in the answer.
class Failure : public std::runtime_error {
  using runtime_error::runtime_error;
};

// Everything here throws a Failure when the line does not hold what is asked for.
class Arguments {
 public:
  explicit Arguments(std::string_view text);

  bool IsEmpty() const { return _text.empty(); }
  std::string Word();
  // Whether the next word, which must be one of the two, is the first.
  bool Either(std::string_view first, std::string_view second);
  double Number();
  // From 0 up to `limit`.
  double Amount(double limit);
  // Takes the last two numbers, so that what stands before them may hold blanks.
  engine::Vec2 LastPair();
  // All that is left, without the quotation marks that may surround it.
  std::string Rest();
  // The same, with them.
  std::string RawRest();
  void ExpectEnd() const;

 private:
  std::string _text;
};

}  // namespace drive
