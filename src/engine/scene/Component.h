// Base of everything that gives an object behaviour. A component wakes when it is added or
// instantiated (or, on an inactive object, when that is first activated), starts before its first
// update, and is destroyed at the end of a frame. Schema.h tells how it declares fields and
// handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Message.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class ComponentType;
class Object;
template <class T>
class Schema;

class Component : public Referable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& GetObject() const { return *_object; }
  // Null for a class that has no table.
  const ComponentType* Type() const;

  // A disabled component gets no steps; its routines and delayed calls go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return _enabled; }
  // Awake, enabled and on an active object.
  bool IsLive() const { return _isLive; }

  // Removes the component, not its object, at the end of the frame.
  void Destroy();

  // On an inactive object nothing starts, and a warning is logged.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls count game time and survive deactivation.
  void CallLater(float seconds, std::function<void()> action);
  void CallLater(float seconds, std::string_view handler);
  void CallRepeatedly(float firstAfter, float interval, std::string_view handler);
  // Without a name, every delayed call of this component.
  void CancelCalls(std::string_view handler = {});
  bool HasPendingCall(std::string_view handler = {}) const;

  // Calls the handler of that name and answers whether there is one. What it throws is logged.
  bool Call(std::string_view handler, const MessageArgument& argument = {});

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. Everything that goes with it still exists.
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // The game goes to the background (true) or comes back.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // When read from a file, once its plain fields are set and before the object's children and any
  // references are: the place to build child objects. A copy gets them by copying instead.
  virtual void Assemble() {}
  // Whether its fields matter only to Assemble, so that setting one later would change nothing.
  virtual bool IsFixedByAssembly() const { return false; }
  // When the bake checks a finished prefab or scene. Throws to say what is wrong.
  virtual void Validate() const {}

 private:
  friend class Object;
  friend class ObjectBuilder;
  friend class Physics;
  friend class World;

  // Most components override none of these three. Reaching the default takes the component off
  // that step's list, which is why an override must not, and cannot, call it.
  virtual void FixedUpdate() { _hasFixedUpdate = false; }
  virtual void Update() { _hasUpdate = false; }
  virtual void LateUpdate() { _hasLateUpdate = false; }

  // Wakes, enables or disables the component to match its object's state.
  void Refresh();
  void Retire();
  void Guarded(void (Component::*step)());
  void Report(const std::exception& exception) const;
  std::string Description() const;
  void Schedule(float delay, float interval, std::string_view handler);

  Object* _object = nullptr;
  std::vector<RoutineHandle> _routines;
  uint64_t _serial = 0;  // The order of creation.
  bool _enabled = true;
  bool _isAwake = false;
  bool _isStarted = false;
  bool _isLive = false;
  bool _isRetired = false;
  bool _hasFixedUpdate = true;
  bool _hasUpdate = true;
  bool _hasLateUpdate = true;
};

}  // namespace engine
