/*
 * Builds templates from descriptions and copies them into the world. Templates, a system of the
 * current world, keeps each built tree by path, so later requests return the same object,
 * whichever Template overload asks. Instantiate hands an original to ObjectCopier and so leaves it
 * unchanged, while Check builds a throwaway tree that never enters the cache.
 */
#include "engine/scene/Prefab.h"

#include <map>

#include "engine/assets/TextAsset.h"
#include "engine/base/ContentError.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/ObjectCopier.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Does not call Validate; only Prefab::Check does.
std::unique_ptr<Object> Build(const JsonView& description, std::string name) {
  ObjectBuilder builder(std::move(name));
  builder.Describe(description);
  builder.Link();
  return builder.Take();
}

class Templates : public System {
 public:
  Templates() : System(Order::Scene) {}

  // Takes a function, so that the description is fetched only when the template has yet to be
  // built.
  Object& Get(const std::string& path, const std::function<JsonView()>& describe) {
    const auto [entry, isNew] = _byPath.try_emplace(path);
    // A null entry means that the build of this path is still under way further up the call stack.
    if (!isNew && !entry->second) throw ContentError(path, "the prefab refers to itself");
    try {
      // Building may ask for other templates; map iterators stay valid through those insertions.
      // "Prefabs/HUD" gives the root the name "HUD".
      if (isNew) entry->second = Build(describe(), std::filesystem::path(path).stem());
    } catch (...) {
      // Without this the null entry would stay, and each later request would be told that the
      // prefab refers to itself.
      _byPath.erase(entry);
      throw;
    }
    return *entry->second;
  }

 private:
  std::map<std::string, std::unique_ptr<Object>> _byPath;  // Null while it is being built.
};

}  // namespace

Object& Prefab::Template(std::string_view path) {
  return World::Current().Get<Templates>().Get(std::string(path),
                                               [path] { return *Assets::Get<JsonView>(path); });
}

Object& Prefab::Template(std::string_view path, const JsonView& description) {
  return World::Current().Get<Templates>().Get(std::string(path), [&] { return description; });
}

Ref<Object> Prefab::Load(std::string_view path) {
  try {
    return Template(path);
  } catch (const std::exception& error) {
    Log::Error(error.what());
    return nullptr;
  }
}

bool Prefab::Exists(std::string_view path) { return Assets::Exists<JsonView>(path); }

void Prefab::Check(const JsonView& description) {
  ObjectBuilder builder("");
  builder.Describe(description);
  // A prefab that is only there to be extended may lean on what its extensions add.
  if (description.Get("abstract", false)) return;
  builder.Link();
  builder.Validate();
}

Ref<Object> Instantiate(const AnyObject& original, const AnyObject& parent) {
  if (!original) return nullptr;
  return ObjectCopier::Copy(*original, parent ? *parent : World::Current().Root());
}

Ref<Object> Instantiate(const JsonView& description, const AnyObject& parent) {
  // The built tree serves as the original for one copy and is freed when the statement ends.
  return Instantiate(*Build(description, "Object"), parent);
}

}  // namespace engine
