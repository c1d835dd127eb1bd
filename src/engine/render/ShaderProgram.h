// A shader from content/Shaders/NAME.glsl. The one file holds both stages, under `#ifdef VERTEX`
// and
// `#ifdef FRAGMENT`, and may `#include "Other.glsl"`.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/GlObject.h"

namespace engine {

class ShaderProgram {
 public:
  // Each keyword is defined as a macro.
  explicit ShaderProgram(std::string name, std::vector<std::string> keywords = {})
      : _name(std::move(name)), _keywords(std::move(keywords)) {}

  // Compiles it when need be. One that does not compile logs its error once and answers false.
  bool Use();

  // These act on the program in use. A uniform that it lacks is passed over.
  void Set(std::string_view uniform, int value);
  void Set(std::string_view uniform, float value);
  void Set(std::string_view uniform, Vec2 value);
  void Set(std::string_view uniform, Vec3 value);
  void Set(std::string_view uniform, Vec4 value);
  void Set(std::string_view uniform, std::span<const Vec4> values);
  void Set(std::string_view uniform, const Mat4& value);

 private:
  void Build();
  void Compile(unsigned stage, const std::string& source) const;
  int Location(std::string_view uniform);

  std::string _name;
  std::vector<std::string> _keywords;
  GlObject _program{GlObject::Kind::Program};
  bool _isUsable = false;
  std::map<std::string, int, std::less<>> _locations;
};

}  // namespace engine
