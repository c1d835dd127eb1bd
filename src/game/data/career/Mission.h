// One race of the mission table. Its region and the race that runs it share the object, so it also
// holds the result of its last run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/career/RaceType.h"
#include "game/data/career/Wager.h"
#include "game/data/static/CollectibleType.h"

class Mission {
 public:
  // Such as "tier2_major_index3".
  std::string Identifier() const;
  std::string TruncatedTypeName() const;
  // The bet and the profit on it.
  uint32_t GetWagerWinnings() const;
  uint32_t GetWagerLosses() const { return wager ? wager->BetAmount : 0; }
  bool IsReverse() const { return direction == RaceType::Direction::REVERSE; }

  int region = 0;
  std::string type;
  int idx = 0;  // From 1, among the region's races of this type.
  std::string objective;
  uint32_t reward = 0;
  int energycost = 0;
  CollectibleType currency = CollectibleType::Cash;
  RaceType::RaceLength length = RaceType::RaceLength::SPRINT;
  RaceType::RaceWeather weather = RaceType::RaceWeather::CLEAR;
  RaceType::Surface surface = RaceType::Surface::DIRT;
  RaceType::Direction direction = RaceType::Direction::NORMAL;
  // Speed, Acceleration, Stamina, Finish and Form.
  float req_attr1 = 0, req_attr2 = 0, req_attr3 = 0, req_attr4 = 0, req_attr5 = 0;
  // A weaker horse may not start. Otherwise the requirements are only advice.
  bool lockedreqs = false;

  bool isCompleted = false;
  std::optional<Wager> wager;
  int userFinishPos = 0;
  int bonusTokensEarned = 0;
};
