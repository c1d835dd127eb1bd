// The catalogue of the horses that can be bred, by tier and kind. It also names horses.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/horses/Horse.h"
#include "game/data/static/TextTable.h"

class HorseTypeManager {
 public:
  static constexpr size_t FieldCount = 9;

  static inline std::shared_ptr<HorseTypeManager> Instance;

  // Needs the game data and the upgrade catalogue.
  static void Initialize();

  // A key is a tier and "Standard", "Premium" or "Hybrid": "3Premium". The horse is of tier 1 and
  // has the default minimums until its caller says otherwise.
  std::shared_ptr<Horse> GetHorseFromKey(const std::string& key) const;
  // A foal that takes after `horseOne`, for the jockey of `userHorse`.
  std::shared_ptr<Horse> GetNewBredHorse(const Horse& horseOne, const Horse& userHorse) const;
  // No two share a word, unless a pool has too few.
  std::vector<std::string> GetUniqueHorseNames(int numUnique) const;

  std::map<std::string, Horse> horseTable;

 private:
  void PopulateHorseTypes();
  void AddHorse(const TextTable::Row& fields);

  std::vector<std::string> _firstWords;
  std::vector<std::string> _secondWords;
};
