// The transform half of Object.
#include "engine/scene/Object.h"

namespace engine {

// Setting the value it already has costs nothing further: the matrices below stay valid and
// TransformVersion does not move.
void Object::SetLocalPosition(Vec3 position) {
  if (position != std::exchange(_position, position)) InvalidateTransform();
}

void Object::SetLocalRotation(Quat rotation) {
  if (rotation != std::exchange(_rotation, rotation)) InvalidateTransform();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale != std::exchange(_scale, scale)) InvalidateTransform();
}

Quat Object::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // Takes the parent's rotation off from the left, the reverse of Rotation(). Normalizing keeps
  // rounding errors from building up over repeated turns.
  SetLocalRotation(
      glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation));
}

void Object::LookAt(Vec3 target, Vec3 up) {
  // At the target itself there is no direction to look in, so the rotation stays as it is.
  if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

void Object::Rotate(Vec3 degrees) {
  // The turn stands on the right, so it acts about the object's own axes; RotateAround puts it on
  // the left, for an axis in the world.
  SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees)));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  // The axis may have any length but zero.
  const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

// Undoes position, rotation and scale in that order, from the topmost ancestor down. Under no
// parent, unrotated at (1, 0, 0) with scale 2, the world point (5, 0, 0) gives (5 - 1) / 2 = 2 on
// x.
Vec3 Object::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
  Vec3 local = glm::inverse(_rotation) * (inParent - _position);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = _scale[axis] != 0 ? local[axis] / _scale[axis] : 0;
  }
  return local;
}

const Mat4& Object::WorldMatrix() const {
  if (_isMatrixStale) {
    const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
    // Brings the ancestors up to date first, so a fresh object never lies under a stale one.
    // InvalidateTransform needs this to stop early.
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _isMatrixStale = false;
    ++_transformVersion;
  }
  return _worldMatrix;
}

uint32_t Object::TransformVersion() const {
  // Settles a pending change first, or a stale object would still report its old version. Several
  // changes between two reads count as one.
  WorldMatrix();
  return _transformVersion;
}

void Object::InvalidateTransform() {
  // Under a stale object everything is stale already.
  if (std::exchange(_isMatrixStale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

}  // namespace engine
