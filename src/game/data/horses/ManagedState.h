// Base of what is saved only when it belongs to the player. While it is managed, each change
// through a setter marks the save dirty.
#pragma once

class ManagedState {
 public:
  bool isManaged() const { return _isManaged; }
  void SetIsManaged(bool value) { _isManaged = value; }
  void HandleUpdate(bool forceSync) const;

 protected:
  template <class T>
  void Set(T& field, const T& value) {
    field = value;
    HandleUpdate(false);
  }

 private:
  bool _isManaged = false;
};
