/*
 * Answers questions about the screen from the widget tree, which UiSystem brings up to date at
 * each call. The two lists follow the draw order, while PointOn probes with the same hit test that
 * the pointer input uses.
 */
#include "engine/ui/UiInspector.h"

#include "engine/ui/UiSystem.h"

namespace engine::UiInspector {

std::vector<Ref<Label>> VisibleLabels() {
  std::vector<Ref<Label>> labels;
  for (const WidgetTree::Node* node : UiSystem::Current().Tree().DrawOrder()) {
    auto* label = dynamic_cast<Label*>(node->widget);
    if (label && node->IsSeen() && !label->Text().empty() &&
        !label->PixelRect().Intersection(node->clip).IsEmpty()) {
      labels.emplace_back(label);
    }
  }
  return labels;
}

std::vector<Ref<Object>> TouchTargets() {
  std::vector<Ref<Object>> objects;
  for (const WidgetTree::Node* node : UiSystem::Current().Tree().DrawOrder()) {
    Object& object = node->widget->GetObject();
    // Several nodes may belong to one object; only that of its first-found widget counts, so the
    // object is listed once.
    if (!Touchable::On(object).empty() && object.Get<Widget>() == node->widget)
      objects.emplace_back(object);
  }
  return objects;
}

std::optional<Vec2> PointOn(const Object& object, bool orChildren) {
  const Ref<Widget> widget = object.Get<Widget>();
  if (!widget) return std::nullopt;
  const WidgetTree& tree = UiSystem::Current().Tree();
  const Rect rect = widget->PixelRect();
  // Shares of the width and height, middle first. A rect from 0 to 100 is tried at x = 50, 30, 70,
  // 10 and 90 in each row, 25 points in all; a gap that lies between them is not found.
  static constexpr std::array Steps{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : Steps) {
    for (const float x : Steps) {
      const Vec2 pixel = rect.min + rect.Size() * Vec2(x, y);
      const Ref<Object> hit = tree.HitTest(pixel);
      if (hit && (hit == &object || (orChildren && hit->IsUnder(object)))) return pixel;
    }
  }
  return std::nullopt;
}

}  // namespace engine::UiInspector
