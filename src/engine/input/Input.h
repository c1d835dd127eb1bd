// The player's input, as this frame's events and as the state that they leave.
#pragma once

#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine::Input {

// The event belongs to the next frame.
void Push(InputEvent event);
const std::vector<InputEvent>& Events();

// In pixels from the screen's lower left corner.
Vec2 PointerPosition();
// How far the pointer moved in this frame while it was held.
Vec2 PointerDelta();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();
bool KeyWentDown(Key key);
bool KeyWentUp(Key key);

// A text field says where it is (in pixels) while it has the focus, so that the window can call up
// the keyboard and place the input method's list; otherwise there is no area.
void SetTextArea(std::optional<Rect> area);
std::optional<Rect> TextArea();

}  // namespace engine::Input
