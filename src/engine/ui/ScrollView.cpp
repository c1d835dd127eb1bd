#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Table.h"

namespace engine {
namespace {

// Per second: how fast momentum dies within the ends.
constexpr float Friction = 3.5f;
// How much of a finger's movement the content follows just beyond an end. The share falls as the
// content goes further, to none a whole view beyond.
constexpr float DragBeyondEnd = 0.55f;
constexpr float SlowestSpeed = 20;
constexpr float FlyingSpeed = 150;
constexpr float CloseEnough = 0.25f;
constexpr float UnitsPerNotch = 90;
// How much of each frame's movement goes into the speed that a release takes along.
constexpr float SpeedSmoothing = 0.4f;

float DecayPerFrame(float rate) { return std::exp(-rate * Time::RealDelta); }

}  // namespace

COMPONENT(ScrollView) {
  schema.Extends<Touchable>();
  schema.Field("Content", &ScrollView::_content, Field::WhenOmitted::FindOrFail);
  schema.Field("axis", &ScrollView::_axis);
  schema.Field("padding", &ScrollView::_padding);
  schema.Field("centresOnChild", &ScrollView::_centresOnChild);
  schema.Field("springStrength", &ScrollView::_springStrength);
}

void ScrollView::ResetPosition() {
  SetScrollAmount(0);
  _hasBeenMoved = false;
}

void ScrollView::SetScrollAmount(float amount) {
  for (const auto& table : _content->GetAllInChildren<Table>()) table->Reposition();
  _hasBeenMoved = true;
  _velocity = 0;
  _goal.reset();
  const Vec2 range = Range();
  const float along = std::isnan(amount) ? 0 : amount;
  SetOffset(Lerp(range.x, range.y, _axis == ScrollAxis::Vertical ? along : 1 - along));
  if (_centresOnChild) CentreOn(ItemNearest(Offset()), /*atOnce=*/true);
}

void ScrollView::CentreOn(const AnyObject& item, bool atOnce) {
  if (!item) return;
  if (const auto table = _content->Get<Table>()) table->Reposition();
  _hasBeenMoved = true;
  _velocity = 0;
  _goal = Clamped(OffsetThatCentres(*item));
  if (atOnce) SetOffset(*std::exchange(_goal, std::nullopt));
  if (item != std::exchange(_centred, item)) OnCentred.Raise(item);
}

// A finger that lands on a flying list means to stop it, not to buy what happens to pass by.
bool ScrollView::WantsPressesOfChildren() const { return std::abs(_velocity) > FlyingSpeed; }

void ScrollView::OnPress(bool isPressed) {
  _isHeld = isPressed;
  if (isPressed) {
    _velocity = 0;
    _goal.reset();
  } else if (_centresOnChild) {
    CentreOn(ItemNearest(Offset() + _velocity / Friction));
  } else if (_velocity == 0) {
    Settle();
  }
}

void ScrollView::OnDrag(Vec2 delta) {
  const float step = delta[AxisIndex()];
  const float within = Clamped(Offset() + step) - Clamped(Offset());
  const float length = GetObject().Get<Widget>()->Size()[AxisIndex()];
  const float beyond = std::abs(Offset() - Clamped(Offset()));
  const float slack = length > 0 ? std::max(0.f, 1 - beyond / length) : 1;
  SetOffset(Offset() + within + (step - within) * DragBeyondEnd * slack * slack);
  _draggedInFrame += step;
  _hasBeenMoved = true;
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Turning the wheel down goes on in the list, which moves the content up or to the left.
  const float onward = notches.x - notches.y;
  const float direction = _axis == ScrollAxis::Vertical ? onward : -onward;
  const auto items = _centresOnChild ? ItemsByOffset() : std::vector<Ref<Object>>();
  if (!items.empty()) {
    const auto index =
        std::find(items.begin(), items.end(), ItemNearest(_goal.value_or(Offset()))) -
        items.begin();
    CentreOn(items[std::clamp<ptrdiff_t>(index + (direction > 0) - (direction < 0), 0,
                                         std::ssize(items) - 1)]);
  } else {
    _goal = Clamped(_goal.value_or(Offset()) + direction * UnitsPerNotch);
    _velocity = 0;
    _hasBeenMoved = true;
  }
  return true;
}

void ScrollView::LateUpdate() {
  const float dragged = std::exchange(_draggedInFrame, 0);
  if (_isHeld) {
    _velocity = Lerp(_velocity, dragged / Time::RealDelta, SpeedSmoothing);
  } else if (_goal) {
    Spring();
  } else if (_velocity != 0) {
    Coast();
  } else {
    // Items may have come or gone, or the view been resized.
    const uint64_t version = World::Current().StructureVersion();
    const Vec2 size = GetObject().Get<Widget>()->Size();
    const bool hasNewItems = version != std::exchange(_structureVersion, version);
    if (size == std::exchange(_viewSize, size) && !hasNewItems) return;
    _hasBeenMoved ? Settle() : ResetPosition();
  }
}

void ScrollView::Coast() {
  // Past an end the spring takes over, with the speed that the fling had left.
  if (Offset() != Clamped(Offset())) {
    _goal = Clamped(Offset());
    return Spring();
  }
  SetOffset(Offset() + _velocity * Time::RealDelta);
  _velocity *= DecayPerFrame(Friction);
  if (std::abs(_velocity) < SlowestSpeed) Settle();
}

// Critically damped, and stepped exactly, so that it neither rings nor depends on the frame rate.
void ScrollView::Spring() {
  const float strength = _springStrength;
  if (strength <= 0) {
    // No spring: it is there at once.
    SetOffset(*std::exchange(_goal, std::nullopt));
    _velocity = 0;
    return;
  }
  const float t = Time::RealDelta;
  const float away = Offset() - *_goal;
  const float pull = _velocity + strength * away;
  const float decay = std::exp(-strength * t);
  const float nowAway = (away + pull * t) * decay;
  _velocity = (_velocity - strength * pull * t) * decay;
  SetOffset(*_goal + nowAway);
  if (std::abs(nowAway) < CloseEnough && std::abs(_velocity) < SlowestSpeed) {
    SetOffset(*std::exchange(_goal, std::nullopt));
    _velocity = 0;
  }
}

void ScrollView::Settle() {
  _velocity = 0;
  if (Offset() != Clamped(Offset())) _goal = Clamped(Offset());
}

void ScrollView::SetOffset(float offset) {
  Vec3 position = _content->LocalPosition();
  position[AxisIndex()] = offset;
  _content->SetLocalPosition(position);
}

Vec2 ScrollView::Range() const {
  if (_centresOnChild) {
    const auto items = ItemsByOffset();
    if (!items.empty())
      return {OffsetThatCentres(*items.front()), OffsetThatCentres(*items.back())};
  }
  const int axis = AxisIndex();
  const Rect view = GetObject().Get<Widget>()->LocalRect();
  const Rect bounds = WidgetBounds(*_content).value_or(Rect{});
  const float least = view.max[axis] - bounds.max[axis] - _padding;
  const float greatest = view.min[axis] - bounds.min[axis] + _padding;
  if (least <= greatest) return {least, greatest};
  // Content that fits rests at the top, or in the middle of a row.
  return Vec2(_axis == ScrollAxis::Vertical ? least : (least + greatest) / 2);
}

float ScrollView::Clamped(float offset) const {
  const Vec2 range = Range();
  return std::clamp(offset, range.x, range.y);
}

float ScrollView::OffsetThatCentres(const Object& item) const {
  float place = 0;
  for (const Object* step = &item; step && _content != step; step = step->Parent().Get()) {
    place += step->LocalPosition()[AxisIndex()];
  }
  return GetObject().Get<Widget>()->LocalRect().Centre()[AxisIndex()] - place;
}

std::vector<Ref<Object>> ScrollView::ItemsByOffset() const {
  auto items = _content->Children();
  std::erase_if(items, [](const auto& item) { return !item->IsActive(); });
  std::stable_sort(items.begin(), items.end(), [axis = AxisIndex()](const auto& a, const auto& b) {
    return a->LocalPosition()[axis] > b->LocalPosition()[axis];
  });
  return items;
}

Ref<Object> ScrollView::ItemNearest(float offset) const {
  const auto items = ItemsByOffset();
  const auto distance = [&](const auto& item) {
    return std::abs(OffsetThatCentres(*item) - offset);
  };
  const auto nearest = std::min_element(
      items.begin(), items.end(), [&](auto& a, auto& b) { return distance(a) < distance(b); });
  return nearest == items.end() ? nullptr : *nearest;
}

}  // namespace engine
