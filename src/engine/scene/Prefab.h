// Templates: trees of objects that are described under content/Prefabs/, built once and then
// copied into the world. A template never wakes.
#pragma once

#include <string_view>

#include "engine/base/JsonView.h"
#include "engine/scene/Object.h"

namespace engine {

namespace Prefab {

// The template at a path such as "Prefabs/HUD"; it lasts as long as the world. Throws a
// ContentError when it is missing or malformed.
Object& Template(std::string_view path);
// One that comes from elsewhere. It too is built only the first time that `path` is asked for.
Object& Template(std::string_view path, const JsonView& description);
// As the first, but a failure is logged as an error and answers nothing.
Ref<Object> Load(std::string_view path);
bool Exists(std::string_view path);

// Builds a prefab or a scene and has every component check itself. Throws a ContentError.
void Check(const JsonView& description);

}  // namespace Prefab

// A copy of a template or of any object, with the same local transform, under `parent` or at the
// top of the scene. It wakes once all of it exists. No original gives no copy.
Ref<Object> Instantiate(const AnyObject& original, const AnyObject& parent = {});
// Objects straight from their description.
Ref<Object> Instantiate(const JsonView& description, const AnyObject& parent = {});

}  // namespace engine
