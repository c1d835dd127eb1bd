// Moves its content along one axis within the object's widget, usually a panel that clips: by
// dragging, with momentum, and by the wheel. Beyond an end the content gives ever less under the
// finger, and a spring brings it back, also when a fling carries it past the end; the same spring
// takes it wherever it is sent. It can also keep one item at its centre. It runs on real time, so
// it works while the game stands still.
#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "engine/ui/Touchable.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };
ENUM_NAMES(ScrollAxis, Horizontal, Vertical)

class ScrollView : public Touchable {
 public:
  static void Describe(Schema<ScrollView>& schema);

  static constexpr float DefaultSpringStrength = 12;

  Object& Content() const { return *_content; }
  // To the top, or to the left, at once.
  void ResetPosition();
  // At once, to a place between that start (0) and the end (1).
  void SetScrollAmount(float amount);
  // Brings something under the content to the centre, or as near as the ends allow.
  void CentreOn(const AnyObject& item, bool atOnce = false);

  // Whether it comes to rest with one of the content's children at its centre.
  void SetCentresOnChild(bool centres) { _centresOnChild = centres; }
  // How hard the spring pulls, per second: the higher, the sooner the content is back. At 0 or
  // less it is back at once.
  void SetSpringStrength(float strength) { _springStrength = strength; }
  float SpringStrength() const { return _springStrength; }
  // The item that was last brought to the centre.
  Ref<Object> CentredItem() const { return _centred; }
  bool IsMoving() const { return _isHeld || _velocity != 0 || _goal; }

  // When another item is chosen for the centre.
  Signal<Ref<Object>> OnCentred;

 private:
  bool WantsDrags() const override { return true; }
  bool WantsPressesOfChildren() const override;
  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override;
  bool OnWheel(Vec2 notches) override;
  void OnDisable() override { _isHeld = false; }
  void LateUpdate() override;

  void Coast();
  void Settle();
  // One frame of the spring that pulls the content to the goal, carrying its speed along.
  void Spring();
  int AxisIndex() const { return static_cast<int>(_axis); }
  // The content's place along the axis.
  float Offset() const { return _content->LocalPosition()[AxisIndex()]; }
  void SetOffset(float offset);
  // The least and the greatest offset at rest.
  Vec2 Range() const;
  float Clamped(float offset) const;
  float OffsetThatCentres(const Object& item) const;
  std::vector<Ref<Object>> ItemsByOffset() const;
  Ref<Object> ItemNearest(float offset) const;

  Ref<Object> _content;
  ScrollAxis _axis = ScrollAxis::Vertical;
  float _padding = 0;
  bool _centresOnChild = false;
  float _springStrength = DefaultSpringStrength;

  Ref<Object> _centred;
  std::optional<float> _goal;
  float _velocity = 0;  // In units per second.
  float _draggedInFrame = 0;
  bool _isHeld = false;
  bool _hasBeenMoved = false;
  uint64_t _structureVersion = 0;
  Vec2 _viewSize{0};
};

}  // namespace engine
