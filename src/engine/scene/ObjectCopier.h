// Copies a tree of objects. References within the tree lead, in the copy, to their counterparts;
// those that lead out of it are kept.
#pragma once

#include <memory>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace engine {

class ObjectCopier {
 public:
  // Puts the copy, with the original's local transform, under `parent`, and wakes it.
  static Object& Copy(const Object& original, Object& parent);

 private:
  std::unique_ptr<Object> CopyTree(const Object& original);

  CopyMap _map;
  std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace engine
