// The checks that a career race passes between Play and the start: the developer's switches, the
// energy, the championship and region locks, the tier's horse, the attributes and the upgrade
// levels that the last majors ask for. The first check that fails opens one popup and changes
// nothing; when all pass, the screen pays the race's energy and goes to the race through the
// loading screen.
//
// Both career maps and the race season screen run it. What differs between them is a `Rules`, and
// the popups' buttons call handlers by name on the screen's object, which therefore has these:
// OnRefillEnergy, OnUpgradeButtonClicked, DoActiveMission, OnBreedPreviousTierClicked and
// OnTrainingNeededClicked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/Engine.h"

class Mission;
class Horse;

class RaceEntryChecks {
 public:
  struct Rules {
    // A race skipped by the developer's switch also stops the save's cloud synchronisation, and any
    // other entry resumes it.
    bool switchesSyncing = true;
    // The championship lock of the current region, the lock of the viewed page and the life stage
    // of the viewed tier's horse.
    bool checksPage = true;
    // Majors 4 and 5 want every upgrade at that level when the runtime switches say so.
    bool checksUpgradeLevel = true;
    // Where the energy refill is bought from, for the purchase's records.
    std::string purchaseLocation;

    static Rules ScrollingMap();
    static Rules ClassicMap();
    static Rules RaceSeason();
  };

  // In the order of the checks. `Launch`: all passed, the screen pays and starts the race.
  // `Skipped`: the developer's switch has paid the race out as won.
  enum class Outcome {
    Launch,
    Skipped,
    NotEnoughEnergy,
    ChampionshipLocked,
    RegionLocked,
    TierHorseIsFoal,
    TierHorseIsUnborn,
    CantRace,     // The requirements are hard limits.
    NotPrepared,  // They are advice: "PLAY ANYWAY" starts the race regardless.
    UpgradeLevelTooLow,
    NoRace,  // No race is chosen: nothing happens.
    // The race's own screens are not in the game yet (the online stakes): it is refused before
    // anything is paid, rather than left waiting on the loading screen.
    NotOpenYet,
  };

  // The stored settings of the developer's switches (1 is on).
  static constexpr std::string_view SetHorseToMissionSetting = "set_horse_to_mission";
  static constexpr std::string_view SkipGameplaySetting = "skip_gameplay";
  // Between the payment and the change to the loading screen.
  static constexpr float LaunchDelay = 1.5f;

  // `screen` is the object whose handlers the popups' buttons call.
  RaceEntryChecks(Rules rules, Ref<Object> screen);

  // The checks from the energy on, against `mission`: the first that fails, or `Launch`. It opens
  // nothing and changes nothing.
  Outcome Evaluate(const Mission& mission) const;

  // The whole entry but the payment: the developer's switches, then `Evaluate`, and the popup of a
  // refusal. `onSkipped` rebuilds the screen after a skipped race. The screen runs its own
  // DoActiveMission on `Launch`.
  Outcome Run(const std::shared_ptr<Mission>& mission, const std::function<void()>& onSkipped);

  // Opens the popup that tells the player of a refusal; nothing for `Launch`, `Skipped` and
  // `NoRace`.
  void ShowRefusal(Outcome outcome, const Mission& mission) const;

  // The payment of DoActiveMission: the race's energy, the HUD and a hidden input lock. The screen
  // then calls `TransitionToGame` after `LaunchDelay`.
  static void PayAndLock(const Mission& mission);
  // Hides the HUD, opens the loading screen for "Gameplay" and releases the input lock.
  static void TransitionToGame();

  // Whether the race can be run in this game: its screens are all there.
  static bool IsOpen(const Mission& mission);
  // None of the requirements is above the active horse's matching attribute, Form included.
  static bool HasRatingsGoodEnoughForMission(const Mission& mission);
  // A major 4 or 5 that the runtime switches hold back until every upgrade category of the current
  // tier has that many levels.
  static bool IsMissionLockedDueToUpgradeLevel(const Mission& mission);

  // The horse of a tier that cannot race yet: a foal asks for training, an unborn horse for
  // breeding. Answers whether it asked; an adult or a missing horse passes.
  bool PromptForTierHorse(int tier) const;
  void PromptToShowBreedingForUnbornFoal() const;
  void PromptToShowTrainingForFoal() const;

  // The popups' buttons, for the screens' handlers of the same names. `onDone`, when given, is
  // called once the refill is bought or has failed.
  void OnRefillEnergy(const std::function<void()>& onDone = {}) const;
  // The breeding screen for the viewed tier, making the tier before current when only its horse is
  // grown. Logs and stays otherwise.
  static void OnBreedPreviousTierClicked();
  // The barn's camera and the foal's home screen.
  static void OnTrainingNeededClicked();
  // The upgrades screen, sliding up.
  static void GoToUpgradeScreen();

  const Rules& GetRules() const { return _rules; }

 private:
  Rules _rules;
  Ref<Object> _screen;
};
