// A player's finger, for the tests of screens and popups.
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiInspector.h"

// Takes a frame. Answers whether a touch could reach the object of that name.
inline bool Tap(std::string_view name) {
  using namespace engine;
  const Ref<Object> button = FindObject(name);
  const auto point = button ? UiInspector::PointOn(*button) : std::nullopt;
  if (!point) return false;
  for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
    Input::Push(PointerEvent{phase, *point});
  }
  World::Current().Step();
  return true;
}
