// Sets the crowd in the stands moving, each spectator out of step with the next.
#pragma once

#include <array>
#include <string_view>

#include "game/Engine.h"

class AudienceHelper : public Component {
 public:
  static constexpr std::array<std::string_view, 5> names = {"idle", "applause", "applause2",
                                                            "celebration", "celebration2"};
  static constexpr float MAX_START_OFFSET = 3;

 private:
  void Start() override;

  // The crowd is only for show, so it leaves the game's own random numbers alone.
  RandomStream _random{0x5EA75};
};
