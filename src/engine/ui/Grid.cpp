/*
 * Adds the size of a cell to the fields of Table.
 */
#include "engine/ui/Grid.h"

#include "engine/scene/Schema.h"

namespace engine {

COMPONENT(Grid) {
  schema.Extends<Table>();
  schema.Field("cell", &Grid::_cell);
}

}  // namespace engine
