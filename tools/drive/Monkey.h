// Plays at random, to find what no scenario thought of.
#pragma once

#include <string_view>

#include "drive/Player.h"
#include "engine/base/Random.h"

namespace drive {

class Monkey {
 public:
  // It has numbers of its own, so that it does not change what the game draws.
  // With STALLORY_MONKEY_TRACE in the environment, it logs each step, the place and what it did.
  Monkey(Player& player, uint64_t seed);

  // A tap, a drag, the back key, a wait or a skip. Throws a Failure when the game has offered
  // nothing to touch for a minute.
  void Step();

 private:
  engine::Vec2 AnyPoint();
  void Trace(std::string_view what);

  Player& _player;
  engine::RandomStream _random;
  bool _isTracing;
  int64_t _steps = 0;
};

}  // namespace drive
