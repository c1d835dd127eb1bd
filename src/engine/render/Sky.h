// A sky and all that comes with its weather: the sun, the light from all around, the haze, and how
// wet the ground is. It is a JSON file; docs/rendering.md lists the keys.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Sky {
  // The panorama's height covers this many degrees above the horizon.
  static constexpr float PanoramaDegrees = 36;

  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<Sky> Decode(std::string_view bytes, const std::string& file);
  // A ball of radius 1 that carries a panorama on its inside.
  static Geometry Dome();

  std::string name;
  Material panorama;
  Vec3 towardsSun = Axis::Up;
  Color sunlight = Colors::Black;
  Color lightFromAbove = Colors::Black;
  Color lightFromBelow = Colors::Black;
  Color bakedTint = Colors::White;
  // What a shadow multiplies the ground by.
  Color shade = Color::FromBytes(140, 140, 150);
  Color haze = Colors::Grey;
  // Half of a thing's colour is lost to the haze at this distance.
  float hazeDistance = 1000;
  float wetness = 0;
};

}  // namespace engine
