// Lines its object's active children up in rows, left to right and top to bottom. Each column is as
// wide as its widest child and each row as high as its highest, so a single row can centre an icon
// beside a text of any length. It acts when the children or their sizes change.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace engine {

class Table : public Layout {
 public:
  static void Describe(Schema<Table>& schema);

  // Places the children now, wherever they have been moved.
  void Reposition();

 protected:
  // The room that a child needs, around its origin.
  virtual Rect CellOf(const Object& child) const;

 private:
  struct Cell {
    Ref<Object> child;  // A new child may lie at the address of a destroyed one.
    Rect room;
    bool operator==(const Cell&) const = default;
  };

  void Arrange() override;
  std::vector<Cell> Cells() const;

  int _columns = 0;  // 0 puts all in one row.
  Vec2 _spacing{0};
  Pivot _pivot = Pivot::Centre;  // Of the whole, at this object's origin.
  Pivot _align = Pivot::Centre;  // Of a child that is smaller than its cell.
  bool _sortsByName = false;
  std::vector<Cell> _placed;
};

}  // namespace engine
