/*
 * Shows the input lock on screen by polling: the frame update compares the lock with the state
 * last drawn and redraws the veil when the two differ.
 */
#include "game/ui/InputThief.h"

#include "engine/scene/Schema.h"
#include "game/ui/InputLock.h"

namespace {

namespace InputLock = Utils::InputLock;

constexpr Color StandardScrimColor{0, 0, 0, 0.66f};
// Not quite clear, since a clear widget takes no touches.
constexpr Color HiddenScrimColor{0, 0, 0, 0.01f};

}  // namespace

COMPONENT(InputThief) { FIELDS(BlockingSprite, BlockingSpriteImage, InputLabel); }

void InputThief::Update() {
  if (InputLock::IsLocked() != _isReflectingLockedState) Reflect();
}

void InputThief::Reflect() {
  _isReflectingLockedState = InputLock::IsLocked();
  const bool showsMessage = InputLock::IsLocked() && !InputLock::IsHidden() && InputLock::Message();
  BlockingSprite->SetActive(InputLock::IsLocked());
  BlockingSpriteImage->SetColor(InputLock::IsHidden() ? HiddenScrimColor : StandardScrimColor);
  InputLabel->SetEnabled(showsMessage);
  // The message is an optional; showsMessage has already tested that it holds a text, so it may be
  // dereferenced here.
  if (showsMessage) InputLabel->SetText(*InputLock::Message());
}
