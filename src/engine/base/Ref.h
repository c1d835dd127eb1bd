// Weak handles. The game keeps asking whether a thing still exists, so nothing that can be
// destroyed is held by a plain pointer: a Ref turns false with its target, and using it then
// throws.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Base of everything that a Ref can point to, and so of everything that can own a subscription,
// a tween or a network answer.
class Referable {
 public:
  Referable() = default;
  // A copy is another thing: handles to the original do not follow it.
  Referable(const Referable&) {}
  // Copies nothing, so assigning a thing to itself is as harmless as any other assignment.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Referable& operator=(const Referable&) { return *this; }
  virtual ~Referable() { Expire(); }

  // Turns every handle false, ahead of the destructor.
  void Expire() { *_alive = false; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class DeadRefError : public std::logic_error {
 public:
  explicit DeadRefError(bool wasSet)
      : std::logic_error(wasSet ? "used something that has been destroyed"
                                : "used a reference that was never set") {}
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _alive = static_cast<const Referable*>(target)->_alive;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _alive(other._alive) {}

  explicit operator bool() const { return _alive && *_alive; }
  // It had a target, which has been destroyed.
  bool IsExpired() const { return _alive && !*_alive; }
  // The target, or null when there is none any more.
  T* Get() const { return *this ? _target : nullptr; }
  T& operator*() const {
    if (!*this) throw DeadRefError(IsExpired());
    return *_target;
  }
  T* operator->() const { return &**this; }

  // The same target as a `U`; false when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;
  T* _target = nullptr;
  std::shared_ptr<const bool> _alive;
};

// Whoever a callback belongs to. The callback is dropped, uncalled, once its owner is gone.
using Owner = Ref<const Referable>;

}  // namespace engine
