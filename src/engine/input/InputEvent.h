// What a window or a driver reports. Places are in pixels from the screen's lower left corner.
#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace engine {

// A finger or the mouse's main button. Only one is followed at a time.
struct PointerEvent {
  // Cancel ends a press without a tap, as when the game goes to the background.
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase;
  Vec2 position;
};

// In notches; positive is up and right.
struct WheelEvent {
  Vec2 amount;
  Vec2 position;
};

// Back is the device's back key: Escape on a desktop.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct KeyEvent {
  Key key;
  bool isDown;  // A held key, except Back, goes down again and again.
};

// Text that was typed or pasted, in UTF-8.
struct TextEvent {
  std::string text;
};

// What an input method has so far; it replaces the last one, and a TextEvent ends it.
struct CompositionEvent {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace engine
