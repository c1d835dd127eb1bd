// Lets an SVG texture strew copies of its shapes, where writing out each leaf or hoof mark would
// take thousands of lines. docs/scenery.md describes the <scatter> element.
#pragma once

#include <string>
#include <string_view>

namespace bake {

// Replaces each <scatter .../> by a group of <use> elements. Throws a ContentError that names
// `file`.
std::string ExpandScatters(std::string_view svg, std::string_view file);

}  // namespace bake
