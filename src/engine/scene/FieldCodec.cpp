/*
 * Turns the text of a prefab's enum values and object references into numbers and objects. A path
 * that starts with "Prefabs/" goes to the templates; others are resolved from the holder by
 * FindNearest, and a failure is reported through the JsonView it came from.
 */
#include "engine/scene/FieldCodec.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

Ref<Object> FindNearest(std::string_view path, Object& holder) {
  if (path == ".") return holder;
  if (path == "..") return holder.Parent();
  if (path.starts_with("./")) return holder.Find(path.substr(2));
  if (path.starts_with("../")) {
    // Each round climbs one parent. "../../Door" drops three characters and goes on as "../Door";
    // "../Door" drops one and becomes "./Door", which looks only among the parent's direct
    // children.
    return holder.Parent()
               ? FindNearest(path.substr(path.starts_with("../..") ? 3 : 1), *holder.Parent())
               : nullptr;
  }
  // What lies below a scope is tried before the scope's own name, so a holder named "Icon" with a
  // child "Icon" finds the child.
  for (Ref<Object> scope = holder; scope; scope = scope->Parent()) {
    if (auto found = scope->FindBelow(path)) return found;
    if (scope->Name() == path) return scope;
  }
  return nullptr;
}

}  // namespace

int ReadEnum(const JsonView& value, const std::vector<EnumName>& names) {
  const std::string wanted = ToLowerAscii(value.As<std::string>());
  std::vector<std::string_view> known;
  for (const auto& [name, number] : names) {
    if (ToLowerAscii(name) == wanted) return number;
    known.push_back(name);
  }
  value.Fail(fmt::format("expected one of {}", fmt::join(known, ", ")));
}

Object& ResolveReference(const JsonView& value, Object& holder) {
  const auto path = value.As<std::string>();
  if (path.starts_with("Prefabs/")) return Prefab::Template(path);
  const Ref<Object> found = FindNearest(path, holder);
  if (!found) value.Fail(fmt::format("there is no object \"{}\"", path));
  return *found;
}

std::vector<std::pair<JsonView, Object*>> ResolveChildren(const JsonView& value, Object& holder) {
  const auto path = value.As<std::string>();
  if (!path.ends_with("/*")) value.Fail("expected a list, or a name followed by /*");
  const JsonView parent(path.substr(0, path.size() - 2), value.Where());
  std::vector<std::pair<JsonView, Object*>> children;
  for (const auto& child : ResolveReference(parent, holder).Children()) {
    // "." read with the child as holder means the child itself, so children that share a name stay
    // distinct.
    children.emplace_back(JsonView(".", value.Where()), child.Get());
  }
  return children;
}

}  // namespace engine
