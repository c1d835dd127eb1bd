// A thing in the world: a name, a transform, children and components. Objects are held through
// Ref<Object>; the tree owns them, and they go at the end of the frame in which Destroy was called.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class AnyObject;

class Object : public Referable {
 public:
  // A new, active object at its parent's origin.
  static Ref<Object> Create(std::string name, const AnyObject& parent);
  static Ref<Object> Create(std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();
  // The object's whole tree, from its topmost ancestor, survives the loading of scenes.
  void KeepAcrossLoads();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from the top of the tree down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  // From 0 to 31; cameras and ray casts choose among layers by a mask.
  int Layer() const { return _layer; }
  void SetLayer(int layer, bool withChildren = false);

  void SetActive(bool active);
  bool IsActive() const { return _active; }
  // Active, under ancestors that all are, and in the world (which a template is not).
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }

  // The hierarchy

  Ref<Object> Parent() const;
  // No parent means the top of the scene.
  void SetParent(const AnyObject& parent, bool keepWorldTransform = true);
  bool IsUnder(const Object& ancestor) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws when there is no such child.
  Object& Child(int index) const { return *_children.at(index); }
  std::vector<Ref<Object>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A child by its name, or one further down by a path: "CountHolder/CountLabel". Active or not.
  Ref<Object> Find(std::string_view path) const;
  // The same, but the path may begin at any depth; the shallowest match wins.
  Ref<Object> FindBelow(std::string_view path) const;

  // Calls `visit` with this object and everything under it, parents first. It must not change the
  // tree.
  template <class Visitor>
  void ForEach(Visitor&& visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEach(visit);
  }

  // Components

  template <std::derived_from<Component> T, class... Args>
  Ref<T> Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  // On this object or the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
  }

  // On this object and under it, parents first. Switched-off children count only when asked for.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> all;
    for (Component* component : CollectComponents(includeInactive)) {
      if (auto* found = dynamic_cast<T*>(component)) all.emplace_back(found);
    }
    return all;
  }

  template <class T>
  Ref<T> GetInChildren(bool includeInactive = false) const {
    const auto all = GetAllInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // Calls the handler of that name on every component that has one, and answers whether any had.
  bool Send(std::string_view handler, const MessageArgument& argument = {});
  bool HasHandler(std::string_view handler) const;
  // This object, or else the nearest ancestor, that has the handler.
  Ref<Object> NearestWithHandler(std::string_view handler);

  // The transform, relative to the parent

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalX(float x) { SetLocalPosition({x, _position.y, _position.z}); }
  void SetLocalY(float y) { SetLocalPosition({_position.x, y, _position.z}); }
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The transform, in the world

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // Exact unless a turned object lies under an unevenly scaled one.
  Vec3 WorldScale() const;
  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = Axis::Up);
  // Turns about the object's own axes.
  void Rotate(Vec3 degrees);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  // An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  const Mat4& WorldMatrix() const;
  // Differs from its last value whenever the world matrix may, so that what follows from the
  // matrix can be kept.
  uint32_t TransformVersion() const;

 private:
  friend class ObjectBuilder;
  friend class ObjectCopier;
  friend class Scenes;
  friend class World;

  explicit Object(std::string name) : _name(std::move(name)) {}
  static std::unique_ptr<Object> MakeDetached(std::string name);
  // Takes a detached tree in and wakes it.
  Object& Adopt(std::unique_ptr<Object> child);
  // All of them are in place, and can be found, before the first one wakes.
  void AdoptChildrenOf(Object& detached);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  std::vector<Component*> CollectComponents(bool includeInactive) const;
  void InvalidateTransform();

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _active = true;
  bool _activeInHierarchy = false;
  bool _keptAcrossLoads = false;
  bool _isWorldRoot = false;

  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  Vec3 _position{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable Mat4 _worldMatrix{1};
  mutable uint32_t _transformVersion = 0;
  mutable bool _isMatrixStale = true;
};

// A parameter that takes an object, or a component for the object that carries it, however held.
class AnyObject : public Ref<Object> {
 public:
  AnyObject(std::nullptr_t = nullptr) {}
  AnyObject(Object* object) : Ref(object) {}
  AnyObject(Object& object) : Ref(object) {}
  AnyObject(const Component* component) : Ref(component ? &component->GetObject() : nullptr) {}
  AnyObject(const Component& component) : Ref(component.GetObject()) {}
  template <class T>
  AnyObject(const Ref<T>& ref) : AnyObject(ref.Get()) {}
};

}  // namespace engine
