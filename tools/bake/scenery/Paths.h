// Lines through space, as tubes, sweeps and rows of copies follow them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/scenery/Mesh.h"
#include "engine/base/JsonView.h"

namespace bake::scenery {

using Path = std::vector<Vec3>;
using Definitions = std::map<std::string, engine::JsonView>;

// A list of points and arcs, or the name of one of `named`.
Path ReadPath(const engine::JsonView& description, const Definitions& named);
// A curve through the same points, with `steps` pieces from each to the next.
Path Smoothed(const Path& path, int steps);
// The same line, with no piece longer than `longest`.
Path Divided(const Path& path, float longest);
// The direction at a point. A path that ends where it began has no kink there.
Vec3 Tangent(const Path& path, size_t index);
// How far along the path each of its points lies.
std::vector<float> Distances(const Path& path);

// The definition that `name` names; fails when there is none.
const engine::JsonView& LookUp(const Definitions& definitions, const engine::JsonView& name);
// A whole number that must be at least `least`.
int ReadCount(const engine::JsonView& owner, std::string_view key, int fallback, int least = 1);

}  // namespace bake::scenery
