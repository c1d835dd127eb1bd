/*
 * Converts colours between floats, bytes, hex text and linear light.
 */
#include "engine/base/Color.h"

#include <charconv>

#include <glm/gtc/color_space.hpp>

namespace engine {

Color Color::FromLinear(Vec3 linear, float alpha) {
  return FromVec4(Vec4(glm::convertLinearToSRGB(linear, 2.4f), alpha));
}

std::optional<Color> Color::Parse(std::string_view hex) {
  if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  uint32_t value = 0;
  const char* end = hex.data() + hex.size();
  if (std::from_chars(hex.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // Six digits gain an opaque alpha: "#102030" becomes 0x102030FF.
  if (hex.size() == 7) value = value << 8 | 0xFF;
  return FromPixel(Pixel(value >> 24, value >> 16, value >> 8, value));
}

// Adding a half rounds to the nearest byte, since the conversion cuts off: 0.5 gives 128. The
// clamp keeps it within a byte.
Pixel Color::ToPixel() const { return Pixel(glm::clamp(ToVec4(), 0.f, 1.f) * 255.f + 0.5f); }

Vec3 Color::ToLinear() const { return glm::convertSRGBToLinear(Vec3(r, g, b)); }

}  // namespace engine
