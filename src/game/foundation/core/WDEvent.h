// The events by which managers and screens hear of each other. Unlike a Signal, one can take a
// single method off its list, and a change to the list counts only from the next raise. A handler
// is dropped with its owner; one that throws is logged, and the rest still run.
#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "game/Engine.h"
#include "game/foundation/core/Logger.h"

namespace Wendrel::Utils {

template <class... Args>
class WDEvent {
 public:
  using TheDelegate = std::function<void(Args...)>;

  void Subscribe(Owner owner, TheDelegate handler) { Add({std::move(owner), std::move(handler)}); }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(T* owner, Method method) {
    Add({owner, [owner, method](Args... args) { (owner->*method)(args...); }, method});
  }

  // Every handler of that owner.
  void Unsubscribe(const Owner& owner) {
    std::erase_if(_theEvent, [&](const Entry& entry) { return entry.owner == owner; });
  }
  // The last subscription of that method.
  template <class Method>
  void Unsubscribe(const Owner& owner, Method method) {
    const auto last = std::find_if(_theEvent.rbegin(), _theEvent.rend(), [&](const Entry& entry) {
      const Method* subscribed = std::any_cast<Method>(&entry.method);
      return entry.owner == owner && subscribed && *subscribed == method;
    });
    if (last != _theEvent.rend()) _theEvent.erase(std::next(last).base());
  }

  void Raise(Args... args) const {
    for (const Entry& entry : std::vector(_theEvent)) {
      try {
        if (entry.owner) entry.handler(args...);
      } catch (const std::exception& e) {
        ::Logger::Exception(e);
      }
    }
  }

 private:
  struct Entry {
    Owner owner;
    TheDelegate handler;
    std::any method;
  };

  void Add(Entry entry) {
    std::erase_if(_theEvent, [](const Entry& other) { return !other.owner; });
    if (entry.handler) _theEvent.push_back(std::move(entry));
  }

  std::vector<Entry> _theEvent;
};

using Event = WDEvent<>;

}  // namespace Wendrel::Utils
