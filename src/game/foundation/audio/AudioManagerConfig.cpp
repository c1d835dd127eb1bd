/*
 * Parses the asset's bytes as JSON and fills a new shared record with the clips named in one list.
 */
#include "game/foundation/audio/AudioManagerConfig.h"

#include "game/foundation/assets/AssetLinks.h"

std::shared_ptr<AudioManagerConfig> AudioManagerConfig::Decode(std::string_view bytes,
                                                               const std::string& file) {
  const auto json = engine::JsonView::Parse(bytes, file);
  auto config = std::make_shared<AudioManagerConfig>();
  // This list must keep pace with the fields in the header: a field that is missing here stays a
  // null pointer.
  READ_ASSET_LINKS(BUGLE, GALLOP, COUNTDOWN, COUNTDOWNFINISH, BUTTON, ZOOM, BELL_RING, STINGER_WIN,
                   STINGER_LOSE, HORSE_SNORT, HORSE_NEIGH_SNORT, HORSE_TROT, WHOOSH, BABY_NEIGH,
                   DING_NEIGH, STALLORY, COUNT_UP, POPUP_OPEN, GATE_CLOSE, MYSTERY_BOX_DROP,
                   MYSTERY_BOX_OPEN, ENERGY_SPEND, DAILYBONUS_REWIND, CROWN_1, CROWN_2, CROWN_3,
                   RATING_COUNTUP, TICK, WHIP_BAD, WHIP_GOOD, WHIP_VERYBAD, WHIP_PERFECT);
  return config;
}
