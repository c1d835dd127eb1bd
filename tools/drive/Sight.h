// What the driver can tell by looking at the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace drive::Sight {

// The full screen that is shown, or else the scene.
std::string ScreenName();
bool HasArrived(const std::string& screen);
bool ShowsText(const std::string& text);

// The pixel at which to touch the topmost thing that has `what` as its object's name, its handler
// or its label, in any case. Throws a Failure that says why there is none.
engine::Vec2 ButtonPoint(const std::string& what);
// It can be tapped, and neither it nor anything that holds it is on the move. Throws a Failure when
// it cannot be tapped.
bool IsButtonAtRest(const std::string& what);
// The same for anything that takes touches; a touch on something within it counts.
engine::Vec2 DragPoint(const std::string& what);
// A pixel for each thing that a touch can reach.
std::vector<engine::Vec2> ReachablePoints();

// No label on the screen, nor anything that holds one, is on the move.
bool IsAtRest();
// What is wrong with the visible labels: each that overflows or is drawn smaller than `smallest`
// UI units, with its name, text and size; and the same of the texts in the 3D world that a camera
// shows, those among them that have shrunk to fit. Empty when all fit.
std::vector<std::string> Misfits(float smallest);
// The screen and the popups over it, for a message.
std::string Whereabouts();

// The answer of the command `ui`. Rectangles are left, bottom, width and height in UI units.
engine::Json Describe();

}  // namespace drive::Sight
