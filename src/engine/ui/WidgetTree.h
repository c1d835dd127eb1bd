// The live widgets under the UI's roots: in which order they are drawn, what each inherits from
// those above it, and which of them a tap reaches.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

class WidgetTree {
 public:
  struct Node {
    bool IsSeen() const { return tint.a > 0 && !clip.IsEmpty(); }

    Widget* widget;
    int parent;  // The nearest node above, or -1.
    bool clips = false;
    uint32_t transformVersion = 0;
    // Set by Inherit; lengths are in pixels.
    Color tint;
    Vec2 offset{0};
    Rect clip;       // Of this widget.
    Rect innerClip;  // Of those under it.
  };

  // The tree holds plain pointers, so it must be built again after any change of structure.
  void Build(const std::vector<Ref<Object>>& roots);
  void Inherit();
  // Whether any widget has moved since the last call.
  bool TakeMovement();

  // From back to front.
  std::vector<const Node*> DrawOrder() const;
  // Parents first.
  const std::vector<Ref<Layout>>& Layouts() const { return _layouts; }
  // The topmost object at that pixel that takes touches.
  Ref<Object> HitTest(Vec2 pixel) const;

 private:
  // A widget, or a panel followed by all that it holds.
  struct Group {
    int depth;
    std::vector<int> nodes;
  };

  void Collect(const Object& object, int parent, int depth, std::vector<Group>& siblings);
  static void AppendByDepth(std::vector<Group>& groups, std::vector<int>& order);

  std::vector<Node> _nodes;
  std::vector<int> _order;
  std::vector<Ref<Layout>> _layouts;
};

}  // namespace engine
