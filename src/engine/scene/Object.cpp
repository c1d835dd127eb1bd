/*
 * Keeps the tree of objects: each parent owns its children and components, while _parent is a
 * plain pointer back. Changes of place go through Detach and Adopt, and changes of activity
 * through RefreshActivity, which updates the flags of the whole subtree before it lets components
 * react through Component::Refresh. Destroy only queues the object with the World. The World's
 * root is the hidden top of the tree: Parent answers null for the objects directly under it.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <deque>

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {

Ref<Object> Object::Create(std::string name) { return Create(std::move(name), nullptr); }

Ref<Object> Object::Create(std::string name, const AnyObject& parent) {
  return (parent ? *parent : World::Current().Root()).Adopt(MakeDetached(std::move(name)));
}

std::unique_ptr<Object> Object::MakeDetached(std::string name) {
  return std::unique_ptr<Object>(new Object(std::move(name)));
}

void Object::Destroy() { World::Current()._doomedObjects.emplace_back(this); }

void Object::DestroyAfter(float seconds) {
  World::Current()._scheduler.Add({.owner = this, .action = [this] { Destroy(); }}, seconds);
}

void Object::DestroyChildren() {
  for (const auto& child : _children) child->Destroy();
}

void Object::KeepAcrossLoads() {
  // The mark goes on the topmost object below the World's root, so the whole tree around this
  // object is kept.
  if (Parent()) return Parent()->KeepAcrossLoads();
  _keptAcrossLoads = true;
}

// A "Button" under "Panel" under the top-level "Menu" gives "Menu/Panel/Button".
std::string Object::Path() const { return Parent() ? Parent()->Path() + "/" + _name : _name; }

void Object::SetLayer(int layer, bool withChildren) {
  constexpr int Layers = 32;
  if (layer < 0 || layer >= Layers) throw std::out_of_range("a layer lies from 0 to 31");
  _layer = layer;
  if (withChildren) ForEach([layer](Object& object) { object._layer = layer; });
}

void Object::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  RefreshActivity();
}

void Object::RefreshActivity() {
  // The whole tree changes first, so that no step below sees it half switched.
  std::vector<Component*> affected;
  // A child's state is computed from its parent's, so the walk must reach parents first. An object
  // with no parent that is not the World's root counts as inactive, which keeps the components of
  // detached trees from waking.
  ForEach([&](Object& object) {
    const bool active =
        object._parent ? object._active && object._parent->_activeInHierarchy : object._isWorldRoot;
    if (active == std::exchange(object._activeInHierarchy, active)) return;
    World::Current().NoteStructureChange();
    for (const auto& component : object._components) affected.push_back(component.get());
  });
  for (Component* component : affected) component->Refresh();
}

Ref<Object> Object::Parent() const { return _parent && !_parent->_isWorldRoot ? _parent : nullptr; }

void Object::SetParent(const AnyObject& parent, bool keepWorldTransform) {
  Object& newParent = parent ? *parent : World::Current().Root();
  if (&newParent == _parent) return;
  // Only a detached tree or the World's root has no parent, and Detach needs one.
  if (!_parent) throw std::logic_error("a template cannot be given a parent; instantiate it");
  if (&newParent == this || newParent.IsUnder(*this)) {
    throw std::logic_error("an object cannot be put under itself");
  }
  if (keepWorldTransform) {
    const Vec3 parentScale = newParent.WorldScale();
    // World values are read while the old parent still applies. An object of world scale 2 put
    // under a parent of scale 4 gets local scale 0.5; on an axis where the new parent's scale is 0
    // it keeps its local scale, as there is nothing to divide by.
    const Vec3 scale = WorldScale();
    _position = newParent.ToLocal(Position());
    _rotation = glm::normalize(glm::inverse(newParent.Rotation()) * Rotation());
    for (int axis = 0; axis < 3; ++axis) {
      if (parentScale[axis] != 0) _scale[axis] = scale[axis] / parentScale[axis];
    }
  }
  // Detach leaves _activeInHierarchy as it was, so a move between two active parents shows no
  // change in Adopt and runs no OnDisable or OnEnable.
  newParent.Adopt(Detach());
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  Object& adopted = *_children.emplace_back(std::move(child));
  // RefreshActivity reads the parent's state, so the link has to be in place first.
  adopted._parent = this;
  adopted.InvalidateTransform();
  if (_activeInHierarchy) World::Current().NoteStructureChange();
  adopted.RefreshActivity();
  return adopted;
}

void Object::AdoptChildrenOf(Object& detached) {
  // All children are moved before the refresh, so a component that wakes finds its siblings
  // already in place.
  for (auto& child : std::exchange(detached._children, {})) {
    child->_parent = this;
    child->InvalidateTransform();
    _children.push_back(std::move(child));
  }
  RefreshActivity();
}

// Hands ownership to the caller, who must store the result or the object is deleted. Needs a
// parent.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  if (_activeInHierarchy) World::Current().NoteStructureChange();
  return self;
}

bool Object::IsUnder(const Object& ancestor) const {
  return _parent && (_parent == &ancestor || _parent->IsUnder(ancestor));
}

// Returns a separate list, so a caller may add, move or remove children while walking it.
std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

int Object::SiblingIndex() const {
  int index = 0;
  while (_parent && &_parent->Child(index) != this) ++index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  Object* parent = _parent;
  if (!parent) return;
  auto self = Detach();
  _parent = parent;
  auto& siblings = parent->_children;
  // The index counts places after the object has been taken out: in A, B, C, moving A to 2 gives
  // B, C, A, and 9 is clamped to the same. The parent is restored directly instead of through
  // Adopt, so no activity is recomputed.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<Object> Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == path.npos) return *child;
    // When the rest of the path fails here, the loop goes on to later siblings of the same name:
    // "Row/Icon" is found in the second "Row" if the first has no "Icon".
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindBelow(std::string_view path) const {
  // Goes level by level, so the match whose path starts nearest to this object wins.
  for (std::deque<const Object*> queue{this}; !queue.empty(); queue.pop_front()) {
    if (auto found = queue.front()->Find(path)) return found;
    for (const auto& child : queue.front()->_children) queue.push_back(child.get());
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Refresh reads the object, so this comes first. On an inactive object the component waits for
  // RefreshActivity to wake it.
  attached._object = this;
  if (_activeInHierarchy) attached.Refresh();
  return attached;
}

std::vector<Component*> Object::CollectComponents(bool includeInactive) const {
  std::vector<Component*> all;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object._components) all.push_back(component.get());
    for (const auto& child : object._children) {
      // An inactive child hides its whole subtree. The starting object's own state is not looked
      // at.
      if (child->_active || includeInactive) self(self, *child);
    }
  };
  collect(collect, *this);
  return all;
}

bool Object::Send(std::string_view handler, const MessageArgument& argument) {
  bool heard = false;
  // By index: a handler may add components.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    // Without short-circuiting, each of them is called even after one has answered.
    heard |= _components[i]->Call(handler, argument);
  }
  return heard;
}

bool Object::HasHandler(std::string_view handler) const {
  return std::any_of(_components.begin(), _components.end(), [&](const auto& component) {
    return component->Type() && component->Type()->FindHandler(handler);
  });
}

Ref<Object> Object::NearestWithHandler(std::string_view handler) {
  if (HasHandler(handler)) return this;
  // Climbs by _parent, not Parent(), so the World's root is asked too.
  return _parent ? _parent->NearestWithHandler(handler) : nullptr;
}

}  // namespace engine
