/*
 * Captures the screen in a coroutine that runs over several frames, then hands the picture to the
 * callback.
 */
#include "game/foundation/device/WDScreenshotMaker.h"

#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"

PLAIN_COMPONENT(WDScreenshotMaker);

void WDScreenshotMaker::GetScreenshot(Owner owner, Callback onComplete) {
  StartRoutine(Capture(std::move(owner), std::move(onComplete)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine WDScreenshotMaker::Capture(Owner owner, Callback onComplete) {
  // The first wait ends the current frame, which may still show what the caller has just hidden;
  // the second ends the next one.
  co_await EndOfFrame();
  co_await EndOfFrame();
  const auto picture = std::make_shared<Image>(Screen::Capture());
  // Makes the picture opaque, whatever alpha the screen held.
  for (Pixel& pixel : picture->Pixels()) pixel.a = UINT8_MAX;
  co_await EndOfFrame();
  co_await EndOfFrame();
  // The owner may have gone during the waits, so it is tested just before the callback.
  if (owner) onComplete(picture);
}
