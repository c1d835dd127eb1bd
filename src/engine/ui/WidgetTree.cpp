/*
 * Flattens the live widgets into _nodes, where a parent comes before those under it, and keeps the
 * drawing order apart, as indices in _order. Build makes both; Inherit then passes tint, offset
 * and clip down in a single run, and must have run before HitTest, which reads them. Each panel
 * sorts its content by itself and then moves among its siblings as one group.
 */
#include "engine/ui/WidgetTree.h"

#include <algorithm>

#include "engine/ui/Panel.h"
#include "engine/ui/Touchable.h"
#include "engine/ui/UiRoot.h"

namespace engine {

void WidgetTree::Build(const std::vector<Ref<Object>>& roots) {
  _nodes.clear();
  _order.clear();
  _layouts.clear();
  std::vector<Group> groups;
  for (const auto& root : roots) Collect(*root, -1, 0, groups);
  AppendByDepth(groups, _order);
}

void WidgetTree::Collect(const Object& object, int parent, int depth,
                         std::vector<Group>& siblings) {
  // An index, not a reference, since adding to `siblings` can move its elements.
  size_t panelGroup = siblings.size();
  bool isPanel = false;
  for (const auto& component : object.Components()) {
    if (!component->IsLive()) continue;
    if (auto* layout = dynamic_cast<Layout*>(component.get())) _layouts.emplace_back(layout);
    auto* widget = dynamic_cast<Widget*>(component.get());
    if (!widget) continue;
    const auto* panel = dynamic_cast<Panel*>(widget);
    _nodes.push_back({widget, parent, panel && panel->Clips()});
    // A second widget on the same object thus becomes a child of the first.
    parent = std::ssize(_nodes) - 1;
    // Depths add up on the way down: 2 under 3 sorts as 5. Inside a panel the sum starts again at
    // 0.
    depth += widget->Depth();
    if (panel) panelGroup = siblings.size();
    isPanel |= panel != nullptr;
    siblings.push_back({depth, {parent}});
  }

  std::vector<Group> inner;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (object.Child(i).IsActive())
      Collect(object.Child(i), parent, isPanel ? 0 : depth, isPanel ? inner : siblings);
  }
  // Appended behind the panel's own node, so nothing from outside can be drawn between the two.
  if (isPanel) AppendByDepth(inner, siblings[panelGroup].nodes);
}

void WidgetTree::AppendByDepth(std::vector<Group>& groups, std::vector<int>& order) {
  std::stable_sort(groups.begin(), groups.end(),
                   [](auto& a, auto& b) { return a.depth < b.depth; });
  for (const Group& group : groups)
    order.insert(order.end(), group.nodes.begin(), group.nodes.end());
}

void WidgetTree::Inherit() {
  const Node screen{.innerClip = {Vec2(0), Screen::Size()}};
  const float pixelsPerUnit = UiRoot::PixelsPerUnit();
  for (Node& node : _nodes) {
    // Already complete, because a parent's index is lower than its child's.
    const Node& above = node.parent < 0 ? screen : _nodes[node.parent];
    const Look& look = node.widget->GetLook();
    node.tint = above.tint * look.tint * Colors::White.WithAlpha(Clamp01(node.widget->Alpha()));
    node.offset = above.offset + look.offset * pixelsPerUnit;
    node.clip = above.innerClip;
    // A clipping widget cuts those under it, not itself.
    node.innerClip = node.clips ? node.clip.Intersection(node.widget->PixelRect()) : node.clip;
  }
}

bool WidgetTree::TakeMovement() {
  bool hasMoved = false;
  for (Node& node : _nodes) {
    const uint32_t version = node.widget->GetObject().TransformVersion();
    // The exchange must run for every node, so the loop may not stop at the first that moved.
    hasMoved |= version != std::exchange(node.transformVersion, version);
  }
  return hasMoved;
}

std::vector<const WidgetTree::Node*> WidgetTree::DrawOrder() const {
  std::vector<const Node*> order;
  order.reserve(_order.size());
  for (const int index : _order) order.push_back(&_nodes[index]);
  return order;
}

Ref<Object> WidgetTree::HitTest(Vec2 pixel) const {
  // Runs from front to back. A widget without a touchable that covers the pixel lets the tap
  // through to those behind it.
  for (auto index = _order.rbegin(); index != _order.rend(); ++index) {
    const Node& node = _nodes[*index];
    if (!node.IsSeen() || !node.clip.Contains(pixel)) continue;
    Object& object = node.widget->GetObject();
    for (const auto& touchable : Touchable::On(object)) {
      if (touchable->Covers(*node.widget, pixel)) return object;
    }
  }
  return nullptr;
}

}  // namespace engine
