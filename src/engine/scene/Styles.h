// What the files under Styles/ name once for all prefabs: "colors", and "styles", each of which is
// a piece of an object's description.
#pragma once

#include <map>
#include <string>

#include "engine/base/JsonView.h"
#include "engine/scene/System.h"

namespace engine {

class Styles : public System {
 public:
  Styles();

  // Both fail at `name` when nothing is called so.
  const JsonView& Style(const JsonView& name) const;
  // Also takes what JsonView does, and a name with an alpha: "ink 0.7".
  static Color ReadColor(const JsonView& value);

 private:
  std::map<std::string, JsonView> _styles;
  std::map<std::string, Color> _colors;
};

}  // namespace engine
