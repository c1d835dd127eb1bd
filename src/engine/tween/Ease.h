// The standard easing curves.
#pragma once

#include "engine/scene/FieldCodec.h"

namespace engine {

// clang-format off
enum class Ease {
  InSine, OutSine, InOutSine,           InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,        InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,        InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,           InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,  InBounce, OutBounce, InOutBounce,
  Linear
};
// clang-format on
ENUM_NAMES(Ease, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
           InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo,
           OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic,
           OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce, Linear)

// 0 at `t` = 0 and 1 at `t` = 1; between them some curves overshoot.
float Evaluate(Ease ease, float t);

}  // namespace engine
