/*
 * Fills the global, region and league rows from a list of awards and slides them in. Awake notes
 * where each row stands and then parks it out of view, so it has to run before SetData, which
 * moves the rows back to those places. The type in an award's metadata picks the row that it
 * fills.
 */
#include "game/career/leaderboards/LeaderboardResultRows.h"

#include "engine/base/JsonView.h"
#include "engine/scene/Schema.h"
#include "engine/text/Unicode.h"
#include "engine/tween/Tweens.h"
#include "game/data/Helpers.h"
#include "game/data/player/ResourceManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/leaderboards/LeaderboardService.h"

namespace {

using Wendrel::WebServices::Leaderboard::AwardMetadata;

Wendrel::Logger logger("LeaderboardResultRows");

}  // namespace

COMPONENT(LeaderboardResultRows) {
  FIELDS(LeaderboardResultsContainer, GlobalRow, PlaceGlobal, RewardGlobal, IconGlobal, RegionRow,
         PlaceRegion, RewardRegion, IconRegion, LeagueRow, PlaceLeague, RewardLeague, IconLeague);
}

void LeaderboardResultRows::Awake() {
  // Read before the loop below moves the rows, or HiddenX would become their target.
  targetGlobalX = GlobalRow->LocalPosition().x;
  targetRegionX = RegionRow->LocalPosition().x;
  targetLeagueX = LeagueRow->LocalPosition().x;
  for (const Ref<Object>& row : {GlobalRow, RegionRow, LeagueRow}) {
    row->SetLocalX(HiddenX);
    row->SetActive(false);
  }
  LeaderboardResultsContainer->SetActive(false);
}

void LeaderboardResultRows::SetData(const AwardList& awardList) {
  // Leaves before anything is switched on, so the container stays hidden.
  if (awardList.empty()) return;
  for (const Wendrel::WebServices::AwardsInterface::Award& award : awardList) {
    AwardMetadata metadata;
    // Caught inside the loop, so that one unreadable award does not cost the others their rows.
    try {
      metadata = AwardMetadata::Parse(award.metadata);
    } catch (const std::exception& e) {
      logger.HandledException(e);
      continue;
    }
    Ref<Label> place, reward;
    Ref<Sprite> icon;
    const std::string type = Unicode::ToLower(metadata.type);
    // The metadata has its own words for the boards: "shard" is the global one and "cohort" the
    // league.
    if (type == "shard") {
      place = PlaceGlobal, reward = RewardGlobal, icon = IconGlobal;
    } else if (type == "region") {
      place = PlaceRegion, reward = RewardRegion, icon = IconRegion;
    } else if (type == "cohort") {
      place = PlaceLeague, reward = RewardLeague, icon = IconLeague;
    } else {
      continue;
    }
    place->SetText(iLoc::T("place" + std::to_string(metadata.place)));
    const int64_t cash = award.AmountOf(ResourceManager::Currency::Cash);
    const int64_t premium = award.AmountOf(ResourceManager::Currency::Premium);
    // A row has room for one amount, and cash goes first: 500 cash with 3 premium shows 500, no
    // cash with 3 premium shows 3, and neither shows nothing. The icon below must follow the same
    // choice.
    const int64_t amount = cash > 0 ? cash : premium >= 1 ? premium : 0;
    reward->SetText(amount > 0 ? NumberFormat::Format(static_cast<double>(amount), "#,0") : "");
    icon->SetSprite(cash > 0      ? Helpers::IconCashSpriteName
                    : premium > 0 ? Helpers::IconHorseshoesSpriteName
                                  : "");
  }
  const std::array<std::pair<Ref<Object>, float>, 3> rows{
      {{GlobalRow, targetGlobalX}, {RegionRow, targetRegionX}, {LeagueRow, targetLeagueX}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& [row, target] = rows[i];
    row->SetActive(true);
    // The slides overlap a little: the first runs from 0.33 to 0.73 seconds, the second starts at
    // 0.66, and the last ends at 1.4.
    Tweens::MoveLocalX(row, target, SlideTime).SetDelay(SlideDelays[i]);
  }
  LeaderboardResultsContainer->SetActive(true);
}
