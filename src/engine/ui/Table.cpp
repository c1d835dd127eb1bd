/*
 * Measures the active children, sizes columns and rows by the largest in each, and sets the
 * children's local positions. Arrange measures afresh and places them only if children, order or
 * sizes differ from the last time, so a child moved by other code stays there until then or until
 * Reposition is called.
 */
#include "engine/ui/Table.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Where each of a run of lengths begins, and last where they all end.
std::vector<float> Starts(const std::vector<float>& lengths, float spacing) {
  std::vector<float> starts{0};
  // Lengths 10 and 20 with a spacing of 5 give 0, 15 and 35, the last without the spacing after
  // the final length. There must be at least one length.
  for (const float length : lengths) starts.push_back(starts.back() + length + spacing);
  starts.back() -= spacing;
  return starts;
}

}  // namespace

COMPONENT(Table) {
  schema.Field("columns", &Table::_columns);
  schema.Field("spacing", &Table::_spacing);
  schema.Field("pivot", &Table::_pivot);
  schema.Field("align", &Table::_align);
  schema.Field("sortsByName", &Table::_sortsByName);
}

Rect Table::CellOf(const Object& child) const {
  const Ref<Widget> widget = child.Get<Widget>();
  // A child with neither a widget nor bounds still takes up a cell, with an empty room.
  return widget ? widget->LocalRect() : WidgetBounds(child).value_or(Rect{});
}

std::vector<Table::Cell> Table::Cells() const {
  std::vector<Cell> cells;
  for (const auto& child : GetObject().Children()) {
    if (child->IsActive()) cells.push_back({child, CellOf(*child)});
  }
  if (_sortsByName) {
    // Stable, so children of the same name keep their order and do not change places between
    // frames.
    std::stable_sort(cells.begin(), cells.end(),
                     [](auto& a, auto& b) { return a.child->Name() < b.child->Name(); });
  }
  return cells;
}

void Table::Arrange() {
  if (Cells() != _placed) Reposition();
}

void Table::Reposition() {
  _placed = Cells();
  if (_placed.empty()) return;
  const size_t columns = _columns > 0 ? std::min<size_t>(_columns, _placed.size()) : _placed.size();
  std::vector<float> widths(columns);
  // Rounded up for a last row that is not full: 5 children in 2 columns make 3 rows.
  std::vector<float> heights((_placed.size() + columns - 1) / columns);
  for (size_t i = 0; i < _placed.size(); ++i) {
    widths[i % columns] = std::max(widths[i % columns], _placed[i].room.Size().x);
    heights[i / columns] = std::max(heights[i / columns], _placed[i].room.Size().y);
  }
  const std::vector<float> lefts = Starts(widths, _spacing.x);
  const std::vector<float> tops = Starts(heights, _spacing.y);
  const Vec2 pivot = PivotFraction(_pivot);
  const Vec2 topLeft{-lefts.back() * pivot.x, tops.back() * (1 - pivot.y)};

  for (size_t i = 0; i < _placed.size(); ++i) {
    const Vec2 cell{widths[i % columns], heights[i / columns]};
    // The cell's lower left corner. Since y points up, rows go down by subtraction, and the cell's
    // own height comes off too.
    const Vec2 corner = topLeft + Vec2(lefts[i % columns], -tops[i / columns] - cell.y);
    const Rect& room = _placed[i].room;
    // Taking off room.min allows for an origin anywhere in the child's room. The space left over
    // is shared by the alignment: 20 in a cell of 50, centred, begins 15 in.
    _placed[i].child->SetLocalPosition(
        {corner + (cell - room.Size()) * PivotFraction(_align) - room.min, 0});
  }
}

}  // namespace engine
