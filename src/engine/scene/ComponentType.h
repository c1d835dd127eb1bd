// What the engine knows of a class of component at run time: how to make one, and its fields and
// handlers by name. Classes fill it in through Schema.h.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/JsonView.h"
#include "engine/scene/Component.h"

namespace engine {

// From each object and component of an original to its counterpart in the copy.
using CopyMap = std::unordered_map<const Referable*, Referable*>;

class Field {
 public:
  // What becomes of a reference that the file leaves out.
  enum class WhenOmitted { FindOrFail, FindBelow, LeaveEmpty };

  virtual ~Field() = default;
  virtual void Read(Component& component, const JsonView& value) const = 0;
  virtual void Copy(const Component& from, Component& to, const CopyMap& map) const = 0;

  std::string name;  // Empty for state that is copied but never read from a file.
  // It refers to objects, and is therefore read only when the whole tree exists.
  bool isLink = false;
  WhenOmitted whenOmitted = WhenOmitted::LeaveEmpty;
};

class ComponentType {
 public:
  using Handler = std::function<void(Component&, const MessageArgument&)>;
  using Factory = std::unique_ptr<Component> (*)();
  using Describer = void (*)(ComponentType&);

  // `make` is null for a class that only serves as a base.
  static bool Register(std::string_view name, std::type_index type, Factory make,
                       Describer describe);
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(std::type_index type);

  const std::string& Name() const { return _name; }
  std::unique_ptr<Component> Make() const { return _make ? _make() : nullptr; }
  const std::vector<std::unique_ptr<Field>>& Fields() const { return _fields; }
  const Field* FindField(std::string_view name) const;
  const Handler* FindHandler(std::string_view name) const;

  void Add(std::unique_ptr<Field> field) { _fields.push_back(std::move(field)); }
  void Add(std::string_view name, Handler handler);

 private:
  const ComponentType* Described();

  std::string _name;
  Factory _make = nullptr;
  Describer _describe = nullptr;
  std::vector<std::unique_ptr<Field>> _fields;
  std::map<std::string, Handler, std::less<>> _handlers;
};

}  // namespace engine
