// Builds a tree of objects, outside the world and asleep, from its description in JSON.
// docs/prefabs.md tells the format. Whatever is wrong throws a ContentError with file and path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"
#include "engine/scene/Object.h"

namespace engine {

class Field;

class ObjectBuilder {
 public:
  explicit ObjectBuilder(std::string rootName) : _root(Object::MakeDetached(std::move(rootName))) {}

  void Describe(const JsonView& description) { Apply(description, *_root); }
  // One entry of the root's "children", so that a large scene can be built over several frames.
  void AddChild(const std::string& key, const JsonView& description) {
    ApplyChild(key, description, *_root);
  }

  // Sets the references, now that everything exists.
  void Link();
  // Has each component check itself. Call it after Link.
  void Validate() const;
  std::unique_ptr<Object> Take() { return std::move(_root); }

 private:
  // A component that the description made or changed.
  struct Described {
    Ref<Component> component;
    JsonView source;
    std::map<const Field*, JsonView> links;
    bool isAssembled = false;
  };

  void Apply(const JsonView& description, Object& object);
  void ApplyBase(const JsonView& name, const JsonView& base, Object& object);
  void ApplyKey(const std::string& key, const JsonView& value, Object& object);
  void ApplyComponent(const std::string& key, const JsonView& fields, Object& object);
  void ApplyChild(const std::string& key, const JsonView& description, Object& parent);
  void AssembleComponents(Object& object);
  void LinkOmitted(const Described& described, const Field& field);
  Described* FindDescribed(const Component& component);

  std::unique_ptr<Object> _root;
  std::vector<Described> _described;
  std::vector<std::string> _basesInUse;  // To notice a prefab or style that contains itself.
};

}  // namespace engine
