// Tells whether a set of managers under one object have all started.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "game/foundation/core/Logger.h"
#include "game/foundation/core/TypeName.h"
#include "game/foundation/core/WDBehaviour.h"

class ReadinessChecker {
 public:
  struct ReadinessTracker {
    using IsReadyDelegate = std::function<bool()>;
    bool IsReady() const { return onReady && onReady(); }
    IsReadyDelegate onReady;
  };

  explicit ReadinessChecker(Ref<Object> root) : _root(std::move(root)) {}

  // Without a component, the first T on or under the root is tracked, or else a new one on the
  // root.
  template <std::derived_from<WDBehaviour> T>
  void Register(Ref<T> component = nullptr) {
    if (!component) component = _root->GetInChildren<T>();
    if (!component) {
      Logger::Debug("Adding component " + TypeName(typeid(T)));
      component = _root->Add<T>();
    }
    _readinessTrackers.push_back({[component] { return component && component->IsStarted(); }});
  }

  bool IsReady() const {
    return std::all_of(_readinessTrackers.begin(), _readinessTrackers.end(),
                       std::mem_fn(&ReadinessTracker::IsReady));
  }

 private:
  Ref<Object> _root;
  std::vector<ReadinessTracker> _readinessTrackers;
};
