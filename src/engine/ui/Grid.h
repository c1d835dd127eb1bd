// A table whose cells all have one size, with each child's origin at the centre of its cell.
#pragma once

#include "engine/ui/Table.h"

namespace engine {

class Grid : public Table {
 public:
  static void Describe(Schema<Grid>& schema);

 private:
  Rect CellOf(const Object&) const override { return Rect::Around(Vec2(0), _cell); }

  Vec2 _cell{100};
};

}  // namespace engine
