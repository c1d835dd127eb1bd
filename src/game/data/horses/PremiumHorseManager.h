// Keeps the list of premium coats as the remote configuration gives it, knows which the player has
// unlocked, and draws coats for rivals and for mystery boxes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"
#include "game/Engine.h"
#include "game/data/horses/PremiumHorse.h"

class PremiumHorseManager : public Component {
 public:
  using Coats = std::vector<std::shared_ptr<PremiumHorse>>;

  static inline Ref<PremiumHorseManager> Instance;

  void OnDataDownloaded(const JsonView& friendlyDictionary);

  // Each read brings `isUnlocked` up to date.
  const Coats& premiumHorseList();
  const Coats& GetPremiumHorses() { return premiumHorseList(); }
  int GetNumberOfPremiumHorseTextures() const { return static_cast<int>(_premiumHorseList.size()); }
  // Null for any other coat.
  std::shared_ptr<PremiumHorse> GetPremiumHorseFromId(std::string_view name);
  std::vector<std::string> GetListOfUnlockedHorseTextureNames();
  std::vector<std::string> GetPremiumHorseTextureNames() const;

  static PremiumHorseRarity GetRarityFromPremiumHorse(const PremiumHorse& ph);
  static Color GetColorFromRarity(PremiumHorseRarity rarity);

  // Null when the class has none to give.
  std::shared_ptr<PremiumHorse> GetRandomHorseOfRarity(PremiumHorseRarity rarity,
                                                       bool onlyGetLockedHorses);
  // By weight. A coat whose rarity is 0 or less is never drawn.
  std::string GetRandomPremiumHorseTexture() const;

  // The controller of the rival in a premium coat whom the race's intro has pointed out.
  Ref<Component> LastHorseControllerSeen;

 private:
  void Awake() override;
  void Start() override;

  void BuildRarityTable();

  Coats _premiumHorseList;
  // By the sum of the rarities up to and with each. None until a configuration has been read.
  std::optional<std::map<int, std::string>> _premiumHorseTextureNamesByRarity;
  int _maxRareTextureIndex = 0;
};
