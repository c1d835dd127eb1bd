// Where the career map's hint bubbles may stand: the rectangles of what they must leave in sight,
// and the choice among the places open to a bubble.
#pragma once

#include <vector>

#include "engine/ui/Widget.h"
#include "game/Engine.h"

namespace MapBubbles {

// The widget's rectangle in the space of `space`, an object above it, as it will be once `grown`,
// the widget's object or one between it and `space`, has grown to its full size. The cities of the
// map grow in from nothing, and a bubble is placed before they have.
Rect FullSizeRectIn(const Widget& widget, const Object& grown, const Object& space);

// Of the shifts that a bubble may take, in order of preference, the first that leaves every
// obstacle in sight, or else the one that covers the least of them.
Vec2 LeastCoveringShift(const Rect& bubble, const std::vector<Vec2>& shifts,
                        const std::vector<Rect>& obstacles);
// The same, where the bubble may cover the lesser obstacles only when every shift that clears
// them covers one of the others, and then as little of them as it can.
Vec2 LeastCoveringShift(const Rect& bubble, const std::vector<Vec2>& shifts,
                        const std::vector<Rect>& obstacles, const std::vector<Rect>& lesser);

// How much of the obstacles the rectangle covers.
float CoveredArea(const Rect& rect, const std::vector<Rect>& obstacles);

}  // namespace MapBubbles
