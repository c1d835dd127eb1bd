// A colour as an artist gives it: sRGB from 0 to 1, with alpha that is not multiplied in.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

// The same in a byte a channel, as images store it.
using Pixel = glm::u8vec4;

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f};
  }
  static Color FromPixel(Pixel pixel) { return FromBytes(pixel.r, pixel.g, pixel.b, pixel.a); }
  static Color FromVec4(Vec4 value) { return {value.r, value.g, value.b, value.a}; }
  static Color FromLinear(Vec3 linear, float alpha = 1);
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view hex);

  Pixel ToPixel() const;
  Vec4 ToVec4() const { return {r, g, b, a}; }
  Vec3 ToLinear() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace engine
