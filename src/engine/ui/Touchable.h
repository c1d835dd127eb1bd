// Base of the components that take touches. The widget on the same object is the area; a touch goes
// to the topmost such object and no further. Disabling the component lets touches through.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Touchable : public Component {
 public:
  static void Describe(Schema<Touchable>& schema);

  // The live ones of an object.
  static std::vector<Ref<Touchable>> On(const Object& object);
  bool Covers(const Widget& widget, Vec2 pixel) const;

  // A drag that no component of the pressed object wants passes to the nearest ancestor that does,
  // and the press ends without a click: so a list scrolls by its buttons.
  virtual bool WantsDrags() const { return false; }
  // Whether a press that lands under this object just now is its own from the start.
  virtual bool WantsPressesOfChildren() const { return false; }
  virtual void OnPress(bool /*isPressed*/) {}
  // In UI units.
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnClick() {}
  // Answers whether it made use of the turn; otherwise its ancestors are asked.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  void Validate() const override;
  // Where the pointer is, in this object's space.
  Vec2 LocalPointer() const;
  // Sends to `target` or, without one, to the nearest object from this one up that has the handler.
  void Notify(const std::string& handler, const MessageArgument& argument);
  void CheckHandler(const std::string& handler) const;

  Ref<Object> _target;
  // A smaller widget takes touches in an area of this size around its centre.
  Vec2 _minArea{0};

 private:
  Ref<Object> ReceiverOf(const std::string& handler) const;
};

}  // namespace engine
