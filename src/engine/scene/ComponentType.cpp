/*
 * Keeps one registry of component classes, found by name or by C++ type. Register stores only the
 * name and two function pointers; the first Find of a class runs its describer, which fills the
 * tables of fields and handlers.
 */
#include "engine/scene/ComponentType.h"

#include <stdexcept>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, ComponentType*> byType;
};

Registry& AllTypes() {
  // Built on the first call, so Register works from the initialiser of any static, whatever their
  // order.
  static Registry registry;
  return registry;
}

}  // namespace

bool ComponentType::Register(std::string_view name, std::type_index type, Factory make,
                             Describer describe) {
  const auto [entry, isNew] = AllTypes().byName.try_emplace(std::string(name));
  if (!isNew) throw std::logic_error("two components are called " + entry->first);
  entry->second._name = name;
  entry->second._make = make;
  entry->second._describe = describe;
  // Entries of a std::map stay where they are as others are added, so this pointer remains valid.
  AllTypes().byType[type] = &entry->second;
  return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = AllTypes().byName.find(name);
  return found == AllTypes().byName.end() ? nullptr : found->second.Described();
}

const ComponentType* ComponentType::Find(std::type_index type) {
  const auto found = AllTypes().byType.find(type);
  return found == AllTypes().byType.end() ? nullptr : found->second->Described();
}

// Tables are filled on first use, not while the program's statics are still being made.
const ComponentType* ComponentType::Described() {
  // The pointer is cleared before the describer runs, so a Find of the same class from inside it
  // returns the partly filled type instead of recursing.
  if (_describe) std::exchange(_describe, nullptr)(*this);
  return this;
}

const Field* ComponentType::FindField(std::string_view name) const {
  for (const auto& field : _fields) {
    // Unnamed fields are only copied, so an empty name must not match them.
    if (field->name == name && !name.empty()) return field.get();
  }
  return nullptr;
}

const ComponentType::Handler* ComponentType::FindHandler(std::string_view name) const {
  const auto found = _handlers.find(name);
  return found == _handlers.end() ? nullptr : &found->second;
}

void ComponentType::Add(std::string_view name, Handler handler) {
  // A later handler replaces an earlier one of the same name.
  _handlers.insert_or_assign(std::string(name), std::move(handler));
}

}  // namespace engine
