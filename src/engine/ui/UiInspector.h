// What a player could see and touch just now, for the driver and for tests.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Touchable.h"

namespace engine::UiInspector {

// Both from back to front. A label that has text, is not clear and lies on the screen.
std::vector<Ref<Label>> VisibleLabels();
// The live objects that take touches, whether or not a touch could reach them.
std::vector<Ref<Object>> TouchTargets();

// A pixel at which a touch reaches the object or, with `orChildren`, something under it; as near
// its centre as can be. Nothing when it is hidden, off the screen or covered.
std::optional<Vec2> PointOn(const Object& object, bool orChildren = false);

}  // namespace engine::UiInspector
