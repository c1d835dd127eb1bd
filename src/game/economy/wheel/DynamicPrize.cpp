/*
 * Converts the configuration's name or number for a prize type into the enum, giving nothing for
 * an unknown one.
 */
#include "game/economy/wheel/DynamicPrize.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace PrizeWheel {

namespace {

// In the order of DynamicPrizeType's values, because a name's index is cast straight to the enum.
constexpr std::array TypeNames{"cash", "premium", "seasonal", "horseskin"};

}  // namespace

std::optional<DynamicPrizeType> DynamicPrizeTypeFrom(std::string_view name) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (size_t i = 0; i < TypeNames.size(); ++i) {
    if (lower == TypeNames[i]) return static_cast<DynamicPrizeType>(i);
  }
  return std::nullopt;
}

std::optional<DynamicPrizeType> DynamicPrizeTypeFrom(int number) {
  if (number < 0 || number >= static_cast<int>(TypeNames.size())) return std::nullopt;
  return static_cast<DynamicPrizeType>(number);
}

}  // namespace PrizeWheel
