/*
 * Turns a JSON description into a detached tree in two passes. Apply layers the prefab, the styles
 * and the object's own keys onto one object, assembles its components and then recurses into the
 * children, so later layers override earlier ones. Along the way _described remembers the
 * components that were made or changed, with the JSON of link fields that cannot be set yet. Link
 * reads those once the whole tree exists, and it drops the entries of removed components, which
 * Validate relies on.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/TextAsset.h"
#include "engine/base/ContentError.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Styles.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Makes what `action` throws name `place`, unless it does already.
template <class Action>
void At(const JsonView& place, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    // An error from deeper inside the same value already starts with this place and passes on
    // unchanged; any other is raised again through the place.
    if (std::string_view(error.what()).starts_with(place.Where())) throw;
    place.Fail(error.what());
  }
}

// "Post#2" is the second of its name.
struct NumberedKey {
  // "Post" keeps number 1, and "Post#2" splits into "Post" and 2. "#2" fails for want of a name,
  // "Post#" and "Post#0" because their number ends up below 1.
  NumberedKey(const std::string& key, const JsonView& place) : name(key.substr(0, key.find('#'))) {
    if (name.size() < key.size()) {
      // Not atoi: a number too large for an int is undefined there, and fails here.
      const char* digits = key.data() + name.size() + 1;
      if (std::from_chars(digits, key.data() + key.size(), number).ec != std::errc()) number = 0;
    }
    if (name.empty() || number < 1) place.Fail("expected a name, perhaps with #2, #3, ...");
  }
  std::string name;
  int number = 1;
};

// Two numbers leave z to the caller: [3, 4] becomes (3, 4, 0) as a position but (3, 4, 1) as a
// scale, where 0 would flatten the object.
Vec3 ReadPoint(const JsonView& value, float z) {
  return value.IsArray() && value.Size() == 2 ? Vec3(value.As<Vec2>(), z) : value.As<Vec3>();
}

}  // namespace

void ObjectBuilder::Apply(const JsonView& description, Object& object) {
  const auto members = description.Members();
  if (description.Has("prefab")) {
    const JsonView path = description["prefab"];
    std::shared_ptr<JsonView> base;
    At(path, [&] { base = Assets::Get<JsonView>(path.As<std::string>()); });
    ApplyBase(path, *base, object);
  }
  if (description.Has("style")) {
    const JsonView style = description["style"];
    // Styles apply in the order listed: of two that set the same field the last wins, and the
    // object's own keys win over both.
    for (const JsonView& name : style.IsArray() ? style.Elements() : std::vector{style}) {
      ApplyBase(name, World::Current().Get<Styles>().Style(name), object);
    }
  }
  for (const auto& [key, value] : members)
    At(value, [&, &k = key, &v = value] { ApplyKey(k, v, object); });
  AssembleComponents(object);
  if (description.Has("layer")) {
    // Comes after assembling, so that objects made by the components get the layer too, and before
    // the children, since a new child starts on its parent's layer and may then set its own.
    At(description["layer"], [&] { object.SetLayer(description.Get<int>("layer"), true); });
  }
  if (description.Has("children")) {
    for (const auto& [key, child] : description["children"].Members())
      ApplyChild(key, child, object);
  }
}

void ObjectBuilder::ApplyBase(const JsonView& name, const JsonView& base, Object& object) {
  // Holds only the bases being applied at this moment, so two siblings may use the same prefab,
  // while one that leads back to itself fails instead of recursing without end.
  if (std::find(_basesInUse.begin(), _basesInUse.end(), base.Where()) != _basesInUse.end()) {
    name.Fail("it contains itself");
  }
  _basesInUse.push_back(base.Where());
  Apply(base, object);
  _basesInUse.pop_back();
}

void ObjectBuilder::ApplyKey(const std::string& key, const JsonView& value, Object& object) {
  if (key == "position") {
    object.SetLocalPosition(ReadPoint(value, 0));
  } else if (key == "rotation") {
    object.SetLocalEuler(value.IsNumber() ? Vec3(0, 0, value.As<float>()) : value.As<Vec3>());
  } else if (key == "scale") {
    object.SetLocalScale(value.IsNumber() ? Vec3(value.As<float>()) : ReadPoint(value, 1));
  } else if (key == "active") {
    object.SetActive(value.As<bool>());
  } else if (key == "tag") {
    object.SetTag(value.As<std::string>());
  } else if (!key.empty() &&
             (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType::Find(key))) {
    // An upper-case key comes here even when no such type exists, so a misspelt component is
    // reported as one and not as an unknown key.
    ApplyComponent(key, value, object);
  } else if (key != "prefab" && key != "style" && key != "layer" && key != "children" &&
             key != "abstract") {
    value.Fail("unknown key");
  }
}

void ObjectBuilder::ApplyComponent(const std::string& key, const JsonView& fields, Object& object) {
  auto [name, number] = NumberedKey(key, fields);
  const ComponentType* type = ComponentType::Find(name);
  if (!type) fields.Fail("unknown component");

  Component* component = nullptr;
  for (const auto& existing : object.Components()) {
    // Counts down over the components of this type: for "Post#2" number goes from 2 to 1 at the
    // first Post and to 0 at the second, which is taken. If there are too few, component stays
    // null and a new one is made, unless the value is null.
    if (existing->Type() == type && --number == 0) component = existing.get();
  }
  if (fields.IsNull()) {
    if (!component) fields.Fail("there is no such component to remove");
    std::erase_if(object._components, [&](const auto& owned) { return owned.get() == component; });
    return;
  }
  const bool isNew = !component;
  if (isNew) {
    auto made = type->Make();
    if (!made) fields.Fail("this component is only a base for others");
    component = &object.Attach(std::move(made));
  }
  Described* described = isNew ? nullptr : FindDescribed(*component);
  // An existing component without an entry was not made by a description, so it counts as
  // assembled. An entry left by a base is reused, which keeps its links.
  if (!described) described = &_described.emplace_back(Described{component, fields, {}, !isNew});
  if (described->isAssembled && component->IsFixedByAssembly()) {
    fields.Fail("it is built already: change the objects that it has made instead");
  }
  described->source = fields;

  for (const auto& [fieldName, value] : fields.Members()) {
    // What a link names may not exist yet, so only its JSON is kept; a later layer replaces the
    // value of an earlier one.
    if (const Field* field = type->FindField(fieldName); field && field->isLink) {
      described->links.insert_or_assign(field, value);
    } else if (field) {
      At(value, [&, &v = value] { field->Read(*component, v); });
    } else if (fieldName == "enabled") {
      component->SetEnabled(value.As<bool>());
    } else {
      value.Fail(fmt::format("{} has no such field", name));
    }
  }
}

void ObjectBuilder::ApplyChild(const std::string& key, const JsonView& description,
                               Object& parent) {
  Ref<Object> child;
  auto [name, number] = NumberedKey(key, description);
  // A key with a slash changes an object that is already there, such as one from a base, and never
  // creates one.
  if (key.find('/') != key.npos) {
    child = key.starts_with("*/") ? parent.FindBelow(key.substr(2)) : parent.Find(key);
    if (!child) description.Fail("there is no such object to change");
  }
  for (const auto& existing : parent._children) {
    if (existing->Name() == name && --number == 0) child = *existing;
  }
  if (description.IsNull()) {
    if (!child) description.Fail("there is no such object to remove");
    // The returned owner is dropped at once, which destroys the child with everything under it.
    child->Detach();
    return;
  }
  if (!child) {
    child = parent.Adopt(Object::MakeDetached(name));
    child->SetLayer(parent.Layer());
  }
  Apply(description, *child);
}

void ObjectBuilder::AssembleComponents(Object& object) {
  // Goes by index and reads the size anew each time, because Assemble may add components to this
  // same object.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Described* described = FindDescribed(*object.Components()[i]);
    // Apply runs on the same object again for each base, so the flag, set before the call, keeps a
    // component from being assembled twice.
    if (!described || std::exchange(described->isAssembled, true)) continue;
    At(described->source, [&] { described->component->Assemble(); });
  }
}

ObjectBuilder::Described* ObjectBuilder::FindDescribed(const Component& component) {
  // From the back, since it is nearly always one of the last.
  const auto found =
      std::find_if(_described.rbegin(), _described.rend(),
                   [&](const Described& each) { return each.component == &component; });
  return found == _described.rend() ? nullptr : &*found;
}

void ObjectBuilder::Link() {
  // Components removed by a null in a later layer leave an empty Ref behind.
  std::erase_if(_described, [](const Described& described) { return !described.component; });
  for (const Described& described : _described) {
    for (const auto& field : described.component->Type()->Fields()) {
      if (const auto link = described.links.find(field.get()); link != described.links.end()) {
        At(link->second, [&] { field->Read(*described.component, link->second); });
      } else {
        LinkOmitted(described, *field);
      }
    }
  }
}

void ObjectBuilder::LinkOmitted(const Described& described, const Field& field) {
  // FindBelow binds only if an object with the field's name exists under this one; FindOrFail goes
  // on to Read regardless.
  const bool binds = field.whenOmitted == Field::WhenOmitted::FindOrFail ||
                     (field.whenOmitted == Field::WhenOmitted::FindBelow &&
                      described.component->GetObject().FindBelow(field.name));
  if (!binds) return;
  // Reads the field's own name as though the JSON had given it as the value.
  field.Read(*described.component,
             JsonView(field.name, described.source.Where() + "/" + field.name));
}

void ObjectBuilder::Validate() const {
  for (const Described& described : _described) {
    At(described.source, [&] { described.component->Validate(); });
  }
}

}  // namespace engine
