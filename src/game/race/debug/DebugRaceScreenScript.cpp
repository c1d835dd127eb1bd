/*
 * Turns the screen's text fields into a race. OpenIfAsked acts on the stored settings and may open
 * the screen; there OnArrow steps through the race types, OnLoadDefaultTier fills in the
 * attributes, and OnRaceStartPressed looks up the mission, puts it and the attributes in place and
 * opens the loading screen for the gameplay scene. The number in the tier field serves as both the
 * attribute tier and the region.
 */
#include "game/race/debug/DebugRaceScreenScript.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"
#include "game/data/career/RaceType.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/core/Logger.h"
#include "game/race/debug/DebugRaceSimManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("DebugRaceScreenScript");

constexpr std::array<std::string_view, 3> RaceTypes = {
    RaceType::RACE_CIRCUIT, RaceType::RACE_ONLINESTAKES, RaceType::RACE_MAJOR};
// A tier's default attributes: 100 a tier over these.
constexpr int TierStep = 100;
constexpr std::array<int, 4> DefaultAttributes = {128, 133, 50, 54};

// The whole text must be one number: from_chars stops at the first character it can't use, so
// "12a" leaves a rest and is refused, as are an empty field and a leading space.
template <class T>
T Parse(const Ref<TextField>& field) {
  const std::string& text = field->Text();
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw std::invalid_argument(fmt::format("'{}' is not a number", text));
  }
  return value;
}

}  // namespace

COMPONENT(DebugRaceScreenScript) {
  FIELDS(attr1, attr2, attr3, attr4, tier, race, racetype);
  HANDLERS(OnArrow, OnLoadDefaultTier, OnRaceStartPressed);
}

void DebugRaceScreenScript::OpenIfAsked() {
  platform::Settings& settings = platform::Current().Settings();
  if (settings.Has(SimulationSetting)) {
    if (settings.GetInt(SimulationSetting) != 0) {
      DebugRaceSimManager::Initialize();
      DebugRaceSimManager::Activate();
    } else {
      DebugRaceSimManager::Deactivate();
    }
  }
  // Without a ScreenManager the setting is left stored, so a later call can still open the screen.
  if (!settings.Has(OpenScreenSetting) || !ScreenManager::Instance) return;
  settings.Delete(OpenScreenSetting);
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_DEBUGRACE, ScreenTweens::NONE);
}

void DebugRaceScreenScript::Start() { ShowType(); }

void DebugRaceScreenScript::ShowType() {
  if (racetype) racetype->SetText(LocalizedString::Verbatim(_curType));
}

void DebugRaceScreenScript::OnArrow() {
  const auto current = std::ranges::find(RaceTypes, _curType);
  // After the last type, or from one that is not in the table, it goes back to the first.
  const auto next = current == RaceTypes.end() || current + 1 == RaceTypes.end() ? RaceTypes.begin()
                                                                                 : current + 1;
  _curType = *next;
  ShowType();
}

void DebugRaceScreenScript::OnLoadDefaultTier() {
  const int t = Parse<int>(tier);
  const std::array<Ref<TextField>, 4> fields = {attr1, attr2, attr3, attr4};
  for (size_t i = 0; i < fields.size(); ++i) {
    // Tier 2 gives 328, 333, 250 and 254; tier 0 gives the defaults themselves.
    fields[i]->SetText(std::to_string(TierStep * t + DefaultAttributes[i]));
  }
}

void DebugRaceScreenScript::OnRaceStartPressed() {
  // All the fields are read before anything is changed, so a bad number throws while the mission,
  // the region in view and the horse are still as they were.
  const int region = Parse<int>(tier);
  const int missionIdx = Parse<int>(race);
  const std::array<float, 4> attributes = {Parse<float>(attr1), Parse<float>(attr2),
                                           Parse<float>(attr3), Parse<float>(attr4)};
  const auto mission = RegionDataManager::Instance->GetDebugMission(region, missionIdx, _curType);
  if (!mission) {
    return logger.Error(fmt::format("No {} race {} in region {}", _curType, missionIdx, region));
  }
  Helpers& helpers = *Helpers::instance;
  // Set only once a mission is found. InGameFlowManager::Finish reads it and skips the check for
  // region unlocks after such a race.
  helpers.IS_DEBUG_RACE = true;
  UserDataManager::Instance->activeMission = mission;
  // The race's screens name its races after the region in view. Only the view changes: the
  // player's own region, which a race pays and unlocks by, stays as it is.
  RegionDataManager::Instance->CUR_VIEWING_REGION = region;
  if (const auto horse = UserHorseManager::GetActiveHorse()) {
    horse->SetAttr1(attributes[0]);
    horse->SetAttr2(attributes[1]);
    horse->SetAttr3(attributes[2]);
    horse->SetAttr4(attributes[3]);
  }
  if (HUDScript::Instance) {
    HUDScript::Instance->DoHUDUpdate();
    HUDScript::Instance->HideHUD();
  }
  helpers.SCENE_TO_LOAD = "Gameplay";
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_LOADING, "TWEEN_NONE", true, {},
                                               true);
}
