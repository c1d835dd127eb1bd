// The questions that a career map asks each time it builds a tier's page, the first that applies:
// the tier won, the tutorial's upgrade hint, a new tier's horse, the championship opened, the
// energy offers, the rating question, the upgrade hint, and the foal or the missing horse of the
// tier. The popups' buttons call the screen's handlers by name: OnNewRegionUnlocked,
// OnGoToFoalTraining, OnBreedPreviousTierClicked and OnGoToUpgrade.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Engine.h"
#include "game/foundation/localisation/LocalizedString.h"

class Horse;
class Mission;

class MapPagePrompts {
 public:
  // The text of the upgrade hint, for the upgrade of that name.
  using HintBody = std::function<LocalizedString(const std::string& upgradeName)>;

  MapPagePrompts(Ref<Object> screen, HintBody hintBody);

  // For the viewed region, whose horse is `tierHorse`.
  void DoPopupChecks(const std::shared_ptr<Horse>& tierHorse);
  // At most once between two races: the best upgrade that the player can afford for the first
  // attribute that the page's circuit race asks more of than the active horse has.
  void CheckForAvailableUpgrades(const std::shared_ptr<Horse>& tierHorse);

  // Speed, Acceleration, Stamina or Finish, in that order.
  static std::optional<std::string_view> FirstLackingAttribute(const Mission& mission);

 private:
  void PromptToBuyUpgrade(const std::string& upgradeName);

  Ref<Object> _screen;
  HintBody _hintBody;
};
