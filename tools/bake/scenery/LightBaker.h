// Paints a place's light into the colours of its vertices, so that drawing it costs no lighting.
// Triangles are divided where the light changes within them, as at the edge of a shadow.
#pragma once

#include "bake/scenery/Place.h"

namespace bake::scenery {

// Leaves a place without a "light" as it is.
void BakeLight(Place& place);

}  // namespace bake::scenery
