/*
 * Maps each stall's tier to a name plate once at wake-up, then rewrites every mapped plate when
 * UpdateSigns runs, so Awake has to come first. The same call shows or hides the special stall's
 * decoration by the season's status. It does nothing until a UserHorseManager exists.
 */
#include "game/stable/barn/StallSignHelper.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(StallSignHelper) {
  FIELDS(SpecialBlanketAndPlaque, TextMeshes);
  HANDLERS(UpdateSigns);
}

void StallSignHelper::Awake() {
  std::vector<int> tiers;
  for (int tier = 1; tier <= RegionDataManager::MAX_REGIONS; ++tier) tiers.push_back(tier);
  tiers.insert(tiers.end(), RegionDataManager::SPECIAL_REGIONS.begin(),
               RegionDataManager::SPECIAL_REGIONS.end());
  // Pairs by position and stops at the shorter list: surplus plates stay out of the map, and
  // surplus tiers get no plate.
  for (size_t i = 0; i < TextMeshes.size() && i < tiers.size(); ++i) {
    _textMeshDictionary[tiers[i]] = TextMeshes[i];
  }
}

void StallSignHelper::UpdateSigns() {
  if (!UserHorseManager::Instance) return;
  for (const auto& [tier, plate] : _textMeshDictionary) {
    if (!plate) continue;
    const std::shared_ptr<Horse> horse = UserHorseManager::GetHorseByTier(tier);
    std::string text;
    if (horse && horse->lifeStage() == Horse::LifeStage::ADULT) {
      text = LocalizedString::Verbatim(horse->name()).ToUpper().ToString() + "\n";
    }
    // Tiers above MAX_REGIONS share the one "SPECIAL" heading, while tier 4 looks up its own key,
    // "tier4".
    const bool isSpecial = tier > RegionDataManager::MAX_REGIONS;
    const std::string key = isSpecial ? "SPECIAL" : fmt::format("tier{}", tier);
    text += iLoc::T(key).ToUpper().ToString();
    plate->SetText(text);
  }
  if (SpecialBlanketAndPlaque && UserDataManager::Instance && UserDataManager::Instance->userData) {
    SpecialBlanketAndPlaque->SetActive(TimedSeasonManager::GetSeasonStatus() !=
                                       TimedSeasonManager::Status::NOT_STARTED);
  }
}
