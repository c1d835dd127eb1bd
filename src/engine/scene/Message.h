// What a call by name can carry: the button that was tapped, whether a press began or ended, a
// slider's value, a drag's movement, a text.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

using MessageArgument =
    std::variant<std::monostate, Ref<Object>, bool, int, float, Vec2, std::string>;

}  // namespace engine
