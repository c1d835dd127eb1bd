// Where each of the wheel's 14 prizes lies: the turns of a face, in degrees, at which the stopper
// rests on that prize's peg. A spin aims at the first of the two, three full turns on.
#pragma once

#include <array>
#include <optional>

namespace PrizeWheel {

struct WheelPositions {
  float First = 0;
  float Second = 0;
};

inline constexpr std::array<WheelPositions, 14> ViablePositions{{
    {3, 9},
    {337, 348},
    {311, 316},
    {285, 290},
    {258, 263},
    {233, 240},
    {208, 213},
    {183, 184},
    {157, 162},
    {132, 137},
    {107, 112},
    {80, 86},
    {54, 61},
    {29, 35},
}};

// None for an index outside the table.
inline std::optional<WheelPositions> PositionOfPrize(int index) {
  if (index < 0 || index >= static_cast<int>(ViablePositions.size())) return std::nullopt;
  return ViablePositions[static_cast<size_t>(index)];
}

}  // namespace PrizeWheel
