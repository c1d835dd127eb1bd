// The asset "Data/audiomanagerconfig": the clip of each sound effect.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

// Holds one shared clip per sound effect, under the name the effect has in the JSON asset. Decode
// builds the record from the file's bytes, and until then each clip is a null pointer. A new
// effect needs a field here and its name in Decode's list.
struct AudioManagerConfig {
  static constexpr std::string_view AssetPath = "Data/audiomanagerconfig";
  static constexpr std::array Extensions{".json"};
  static std::shared_ptr<AudioManagerConfig> Decode(std::string_view bytes,
                                                    const std::string& file);

  using Clip = std::shared_ptr<engine::AudioClip>;
  Clip BUGLE, GALLOP, COUNTDOWN, COUNTDOWNFINISH, BUTTON, ZOOM, BELL_RING, STINGER_WIN,
      STINGER_LOSE, HORSE_SNORT, HORSE_NEIGH_SNORT, HORSE_TROT, WHOOSH, BABY_NEIGH, DING_NEIGH,
      STALLORY, COUNT_UP, POPUP_OPEN, GATE_CLOSE, MYSTERY_BOX_DROP, MYSTERY_BOX_OPEN, ENERGY_SPEND,
      DAILYBONUS_REWIND, CROWN_1, CROWN_2, CROWN_3, RATING_COUNTUP, TICK, WHIP_BAD, WHIP_GOOD,
      WHIP_VERYBAD, WHIP_PERFECT;
};
