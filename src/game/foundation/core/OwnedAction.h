// Something to do later, unless its owner has gone by then. An empty one does nothing.
#pragma once

#include <functional>

#include "game/Engine.h"

struct OwnedAction {
  explicit operator bool() const { return owner && action; }
  void operator()() const {
    if (*this) action();
  }

  Owner owner;
  std::function<void()> action;
};
