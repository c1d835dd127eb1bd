// A multicast event. Each handler has an owner and is dropped with it; a handler that throws is
// logged and the rest still run.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace engine {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Owner owner, Handler handler) {
    std::erase_if(_slots, [](const auto& slot) { return !slot->owner; });
    _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
  }

  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Subscribe(T* owner, Method method) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  // Removes every handler of `owner`.
  void Unsubscribe(const Owner& owner) {
    for (const auto& slot : _slots) {
      if (slot->owner == owner) slot->owner = nullptr;
    }
  }

  // Calls the handlers in order of subscription. They may subscribe, unsubscribe and even destroy
  // the signal; one added meanwhile waits for the next time.
  void Raise(Args... args) const {
    for (const auto& slot : std::vector(_slots)) {
      if (slot->owner) Log::Guard("in an event handler", [&] { slot->handler(args...); });
    }
  }

 private:
  struct Slot {
    Owner owner;
    Handler handler;
  };
  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine
