// Plays at random, to find what no scenario thought of.
#pragma once

#include "drive/Player.h"
#include "engine/base/Random.h"

namespace drive {

class Monkey {
 public:
  // It has numbers of its own, so that it does not change what the game draws.
  Monkey(Player& player, uint64_t seed) : _player(player), _random(seed) {}

  // A tap, a drag, the back key, a wait or a skip. Throws a Failure when the game has offered
  // nothing to touch for a minute.
  void Step();

 private:
  engine::Vec2 AnyPoint();

  Player& _player;
  engine::RandomStream _random;
};

}  // namespace drive
