// The surface that the game is shown on: a window, or the driver's unseen one.
#pragma once

#include <functional>

#include "engine/base/Image.h"

namespace engine::Screen {

// The size that the game is laid out for, and the screen's until something sets another.
inline constexpr Int2 DesignSize{1136, 640};

// In pixels.
Int2 Size();
void SetSize(Int2 size);

// Draws the world as it stands into a picture of the screen's size.
Image Capture();
// How that is done is up to whoever holds the graphics context. Without one the picture is black.
void SetCapturer(std::function<Image()> capture);

}  // namespace engine::Screen
