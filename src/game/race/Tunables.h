// The race's tuning constants.
#pragma once

namespace Tunables {

// Off, no sound effect plays, whatever the player has chosen.
inline constexpr bool USE_AUDIO = true;

}  // namespace Tunables
