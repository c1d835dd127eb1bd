/*
 * Drives a component through waking, enabling, disabling and retiring, and hands its routines and
 * delayed calls to the current World's scheduler. Refresh works out from the flags and the
 * object's activity whether the component should be live, and runs a step only where that differs
 * from the last known state; SetEnabled and Retire change a flag and leave the rest to it.
 * Lifecycle steps and named handlers run inside a catch that logs a std::exception, so the code
 * that called them carries on.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

const ComponentType* Component::Type() const { return ComponentType::Find(typeid(*this)); }

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_isAwake) Refresh();
}

void Component::Destroy() { World::Current()._doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!_object->IsActiveInHierarchy() || _isRetired) {
    Log::Warning(fmt::format("{} is inactive and cannot start a routine", Description()));
    return {};
  }
  const auto running = World::Current()._scheduler.Add(std::move(routine), Description());
  // The handle is stored before the first Resume, so a routine that calls StopAllRoutines in its
  // first stretch is among those stopped. Finished handles are dropped here, which keeps the list
  // from growing with every start.
  RoutineHandle handle(running);
  std::erase_if(_routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  _routines.push_back(handle);
  running->Resume();
  return handle;
}

void Component::StopAllRoutines() {
  // The list is emptied before the first Stop, so a change to _routines while stopping cannot
  // disturb this loop.
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::CallLater(float seconds, std::function<void()> action) {
  World::Current()._scheduler.Add({.owner = this, .action = std::move(action)}, seconds);
}

void Component::CallLater(float seconds, std::string_view handler) {
  Schedule(seconds, 0, handler);
}

void Component::CallRepeatedly(float firstAfter, float interval, std::string_view handler) {
  Schedule(firstAfter, interval, handler);
}

void Component::CancelCalls(std::string_view handler) {
  World::Current()._scheduler.CancelCalls(this, handler);
}

bool Component::HasPendingCall(std::string_view handler) const {
  return World::Current()._scheduler.HasCall(this, handler);
}

bool Component::Call(std::string_view handler, const MessageArgument& argument) {
  const auto* found = Type() ? Type()->FindHandler(handler) : nullptr;
  if (!found) return false;
  try {
    (*found)(*this, argument);
  } catch (const std::exception& exception) {
    Log::Exception(exception, fmt::format("in {} of {}", handler, Description()));
  }
  return true;
}

void Component::Schedule(float delay, float interval, std::string_view handler) {
  // The call outlives the caller's view, so the lambda keeps its own copy of the name. Call looks
  // the handler up again each time it fires.
  const std::string name(handler);
  if (!Type() || !Type()->FindHandler(name)) {
    Log::Error(fmt::format("{} has no handler \"{}\"", Description(), name));
    return;
  }
  World::Current()._scheduler.Add({this, name, [this, name] { Call(name); }, interval}, delay);
}

void Component::Refresh() {
  if (!_isAwake && !_isRetired && _object->IsActiveInHierarchy()) {
    // Set before Awake runs, so a SetEnabled made inside Awake reaches Refresh without waking the
    // component twice. _enabled plays no part here: a disabled component on an active object still
    // gets Awake, then stops at the comparison below with no OnEnable.
    _isAwake = true;
    World::Current().Enlist(*this);
    Guarded(&Component::Awake);
  }
  if (!_object->IsActiveInHierarchy()) StopAllRoutines();

  const bool isLive = _isAwake && _enabled && !_isRetired && _object->IsActiveInHierarchy();
  if (isLive == _isLive) return;
  // Recorded before the step, so that OnEnable may call SetEnabled(false): the nested Refresh sees
  // a live component and runs OnDisable.
  _isLive = isLive;
  World::Current().NoteStructureChange();
  if (isLive && !_isStarted) World::Current()._pendingStarts.emplace_back(this);
  Guarded(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Retire() {
  if (_isRetired) return;
  // With this flag up, Refresh can only switch the component off, so OnDisable comes before
  // OnDestroy. A component that never woke gets neither, and a second Retire does nothing.
  _isRetired = true;
  StopAllRoutines();
  Refresh();
  if (_isAwake) Guarded(&Component::OnDestroy);
}

void Component::Guarded(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (const std::exception& exception) {
    Report(exception);
  }
}

void Component::Report(const std::exception& exception) const {
  Log::Exception(exception, "in " + Description());
}

std::string Component::Description() const {
  return fmt::format("{} on \"{}\"", Type() ? Type()->Name() : "a component", _object->Path());
}

}  // namespace engine
