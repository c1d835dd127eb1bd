/*
 * Decides which popup or hint, if any, meets the player on the viewed region's page. DoPopupChecks
 * goes down a fixed order of reasons and stops at the first that applies: a defeated region, the
 * tutorial, then the state of the tier's horse. With nothing more pressing,
 * CheckForAvailableUpgrades compares the active horse with the circuit race and may end in
 * PromptToBuyUpgrade. Seen marks in RegionDataManager and flags on Helpers hold back prompts
 * already given. Some buttons name a handler on _screen, so the screen has to provide it.
 */
#include "game/career/maps/MapPagePrompts.h"

#include <array>
#include <string>

#include "game/data/Helpers.h"
#include "game/data/career/Mission.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/User.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/static/Upgrade.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"

namespace {

using LifeStage = Horse::LifeStage;

// Runs parallel to the arrays in FirstLackingAttribute: the same index has to mean the same
// attribute in all three.
constexpr std::array<std::string_view, 4> RequirementOrder = {Helpers::ATTR1, Helpers::ATTR2,
                                                              Helpers::ATTR3, Helpers::ATTR4};

// Until the second race is done, the tutorial greets each arrival of the map with a popup of its
// own that leads on to other screens: a hint beneath it would be left behind over them, unseen.
bool TutorialGreetsTheMap() {
  return UserDataManager::Instance->userData->ftuePhaseIndex() < FTUEManager::PhaseSecondRaceDone;
}

}  // namespace

MapPagePrompts::MapPagePrompts(Ref<Object> screen, HintBody hintBody)
    : _screen(std::move(screen)), _hintBody(std::move(hintBody)) {}

// The first shortfall wins, not the largest: with 10, 20, 30, 40 required and 10, 15, 5, 40
// present, the answer is the second attribute. An equal value is enough. Empty means no active
// horse or nothing lacking.
std::optional<std::string_view> MapPagePrompts::FirstLackingAttribute(const Mission& mission) {
  const std::shared_ptr<Horse> horse = UserHorseManager::GetActiveHorse();
  if (!horse) return {};
  const std::array required = {mission.req_attr1, mission.req_attr2, mission.req_attr3,
                               mission.req_attr4};
  const std::array has = {horse->attr1(), horse->attr2(), horse->attr3(), horse->attr4()};
  for (size_t i = 0; i < required.size(); ++i) {
    if (required[i] > has[i]) return RequirementOrder[i];
  }
  return {};
}

// The region, screen and user managers are used without a test, so they must exist before this is
// called.
void MapPagePrompts::DoPopupChecks(const std::shared_ptr<Horse>& tierHorse) {
  RegionDataManager& regions = *RegionDataManager::Instance;
  ScreenManager& screens = *ScreenManager::Instance;
  const int viewed = regions.CUR_VIEWING_REGION;
  // Comes before the tutorial and the lock, so it shows in either case. The mark set below lets
  // the next visit go on to the later checks.
  if (regions.IsRegionDefeated(viewed) && !regions.HasSeenRegionDefeatedPopup(viewed)) {
    // The last region has no next one to open, so its button carries no handler.
    if (viewed == RegionDataManager::MAX_REGIONS) {
      screens.CreateFTUEPopup(LocalizationKey("tutGameDefeatedTitle"),
                              LocalizationKey("tutGameDefeatedBody"), PopupButton("OKAY!"), false);
    } else {
      screens.CreateFTUEPopup(LocalizationKey("tutRegionDefeatedTitle"),
                              LocalizationKey("tutRegionDefeatedBody"),
                              PopupButton("LET'S GO!", _screen, "OnNewRegionUnlocked"), false);
    }
    regions.SetHasSeenRegionDefeatedPopup(viewed);
    return;
  }
  const bool isLocked = regions.GetIsRegionLocked(viewed);
  const bool showsBreeding = FTUEManager::Instance && FTUEManager::Instance->CheckToShowBreeding();
  if (showsBreeding || !FTUEManager::IsFtueDone()) {
    // While the tutorial or the breeding prompt has the say, an upgrade hint is the one thing
    // offered here, and only on an open page.
    if (!isLocked && !TutorialGreetsTheMap()) CheckForAvailableUpgrades(tierHorse);
    return;
  }
  if (isLocked || !tierHorse) return;

  User& user = *UserDataManager::Instance->userData;
  switch (tierHorse->lifeStage()) {
    case LifeStage::ADULT:
      // The branches are ranked and one visit takes one of them. An adult's first visit to region
      // 3 gives the new tier popup, and the next visit can give the championship one. Region 1
      // skips the first branch.
      if (viewed >= 2 && !regions.HasSeenBreedingPopupInRegion(viewed)) {
        screens.CreateFTUEPopup(LocalizationKey("lblFoalNewTier"),
                                iLoc::T("lblHorseReadyNewTier", {"horse", tierHorse->name()}),
                                PopupButton("OKAY!"), true);
        regions.SetHasSeenRegionBreedingPopup(viewed);
      } else if (regions.IsChampionshipUnlockedInRegion(viewed) &&
                 !regions.HasSeenChampionshipUnlockedPopup(viewed)) {
        screens.CreateFTUEPopup(LocalizationKey("CHAMPIONSHIP SERIES"),
                                LocalizationKey("championshipUnlocked"), PopupButton("OKAY!"),
                                true);
        regions.SetHasSeenChampionshipUnlockedPopup(viewed);
      } else if (user.energy() == 0) {
        if (!user.firstTimeEnergyGrant()) {
          if (HUDScript::Instance) HUDScript::Instance->ShowFirstTimeEnergyRefill();
        } else if (user.isFirstTimeEnergyBundleAvailable()) {
          screens.ShowTargetedEnergyOfferScreen();
        } else if (HUDScript::Instance) {
          HUDScript::Instance->ShowEnergyPoppit();
        }
      } else if (Helpers::instance && Helpers::instance->QUEUE_RATE_POPUP) {
        // Cleared before the popup is asked for, so one queued request is used up by one visit.
        Helpers::instance->QUEUE_RATE_POPUP = false;
        if (FTUEManager::Instance) FTUEManager::Instance->ShowRateUsPopup();
      } else {
        CheckForAvailableUpgrades(tierHorse);
      }
      return;
    case LifeStage::FOAL:
      screens.CreateFTUEPopup(LocalizationKey("lblFoalNotReady"),
                              LocalizationKey("lblFoalNotReadyYet"),
                              PopupButton("OKAY!", _screen, "OnGoToFoalTraining"), true);
      return;
    case LifeStage::UNBORN:
      screens.CreateFTUEPopup(LocalizationKey("lblFoalNewHorseNeeded"),
                              iLoc::T("lblNoHorseInTier", {"tier", std::to_string(viewed)}),
                              PopupButton("OKAY!", _screen, "OnBreedPreviousTierClicked"), true);
      return;
  }
}

// Stays silent when a manager is missing, when there is no circuit race, while a timed upgrade is
// in progress, or when the horse already meets the race's requirements.
void MapPagePrompts::CheckForAvailableUpgrades(const std::shared_ptr<Horse>& tierHorse) {
  if (!UpgradeManager::Instance || !UserDataManager::Instance || !Helpers::instance) return;
  RegionDataManager& regions = *RegionDataManager::Instance;
  const std::shared_ptr<Mission> circuit = regions.GetCurAmateurMission(regions.CUR_VIEWING_REGION);
  if (!circuit) return;
  if (TimedUpgradeManager::Instance && TimedUpgradeManager::Instance->AreAnyUpgradesInProgress()) {
    return;
  }
  const std::optional<std::string_view> attribute = FirstLackingAttribute(*circuit);
  if (!attribute) return;
  const Upgrade* upgrade =
      UpgradeManager::Instance->GetBestAffordableUpgradeForAttribute(*attribute);
  Helpers& helpers = *Helpers::instance;
  // The tutorial branch of DoPopupChecks calls this without testing tierHorse, so null is handled
  // here.
  const bool isAdult = tierHorse && tierHorse->lifeStage() == LifeStage::ADULT;
  if (upgrade && helpers.ALLOW_UPGRADE_PROMPTS && isAdult) {
    // The permission is spent only when a prompt is really due; a visit that finds no affordable
    // upgrade leaves it for later.
    helpers.ALLOW_UPGRADE_PROMPTS = false;
    PromptToBuyUpgrade(upgrade->name);
  }
}

void MapPagePrompts::PromptToBuyUpgrade(const std::string& upgradeName) {
  if (upgradeName.empty()) return;
  // The button passes on only a handler's name, so the upgrade's name is left on Helpers before
  // the popup opens.
  Helpers::instance->upgradeDeepLink = upgradeName;
  ScreenManager::Instance->CreateFTUEPopup(LocalizationKey("UPGRADE NOW"), _hintBody(upgradeName),
                                           PopupButton("GO NOW", _screen, "OnGoToUpgrade"), true);
}
