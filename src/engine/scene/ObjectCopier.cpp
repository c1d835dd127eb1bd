/*
 * Makes every object and component of the tree first, noting each with its counterpart, then fills
 * in the components' fields, and only then adopts the copy, which wakes it.
 */
#include "engine/scene/ObjectCopier.h"

#include <stdexcept>

namespace engine {

Object& ObjectCopier::Copy(const Object& original, Object& parent) {
  ObjectCopier copier;
  auto copy = copier.CopyTree(original);
  // Has to wait for the whole tree: a field may refer to an object that CopyTree reaches later,
  // and _map is complete only now.
  for (const auto& [from, to] : copier._components) {
    for (const auto& field : from->Type()->Fields()) field->Copy(*from, *to, copier._map);
  }
  return parent.Adopt(std::move(copy));
}

std::unique_ptr<Object> ObjectCopier::CopyTree(const Object& original) {
  auto copy = Object::MakeDetached(original._name);
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_active = original._active;
  copy->_position = original._position;
  copy->_rotation = original._rotation;
  copy->_scale = original._scale;
  _map[&original] = copy.get();

  for (const auto& component : original._components) {
    auto made = component->Type() ? component->Type()->Make() : nullptr;
    // Throws before the parent is touched, and the half-made copy is freed on the way out.
    if (!made) {
      throw std::logic_error("\"" + original.Path() + "\" has a component that cannot be copied");
    }
    made->SetEnabled(component->IsEnabled());
    _map[component.get()] = made.get();
    _components.emplace_back(component.get(), made.get());
    copy->Attach(std::move(made));
  }
  for (const auto& child : original._children) copy->Adopt(CopyTree(*child));
  return copy;
}

}  // namespace engine
