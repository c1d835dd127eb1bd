// The places that an ended season's prizes were won with, in the reward popup that pays them: a
// row for each of the global, region and league boards, sliding in one after another.
#pragma once

#include <array>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/online/awards/AwardsInterface.h"

class LeaderboardResultRows : public Component {
 public:
  using AwardList = Wendrel::WebServices::AwardsInterface::AwardList;

  static void Describe(Schema<LeaderboardResultRows>& schema);

  static constexpr float HiddenX = -3000;
  static constexpr float SlideTime = 0.4f;
  static constexpr std::array<float, 3> SlideDelays{0.33f, 0.66f, 1.f};

  // Nothing shows for no awards. An award whose metadata cannot be read is left out.
  void SetData(const AwardList& awardList);

  Ref<Object> LeaderboardResultsContainer;
  Ref<Object> GlobalRow;
  Ref<Label> PlaceGlobal;
  Ref<Label> RewardGlobal;
  Ref<Sprite> IconGlobal;
  Ref<Object> RegionRow;
  Ref<Label> PlaceRegion;
  Ref<Label> RewardRegion;
  Ref<Sprite> IconRegion;
  Ref<Object> LeagueRow;
  Ref<Label> PlaceLeague;
  Ref<Label> RewardLeague;
  Ref<Sprite> IconLeague;
  float targetGlobalX = 0;
  float targetRegionX = 0;
  float targetLeagueX = 0;

 private:
  void Awake() override;
};
