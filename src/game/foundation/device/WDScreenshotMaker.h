// Takes a picture of the whole screen.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Image.h"
#include "game/Engine.h"
#include "game/foundation/core/WDBehaviour.h"

class WDScreenshotMaker : public WDBehaviour {
 public:
  using Callback = std::function<void(std::shared_ptr<const Image>)>;

  static inline Ref<WDScreenshotMaker> Instance;

  // The picture is of the next frame, so the caller can first hide its buttons.
  void GetScreenshot(Owner owner, Callback onComplete);

 private:
  void WDAwake() override { Instance = this; }
  static Routine Capture(Owner owner, Callback onComplete);
};
