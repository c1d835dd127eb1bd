/*
 * Checks what a finishing place earns on the result row: crowns granted to the player at once,
 * then shown sliding in and flying to the crown bar. SetData() does both, so the tests read the
 * player's count straight after it and the bar's segments only when the animation has had its
 * time. The date of the last crown box claim decides whether a place earns crowns, and the fixture
 * sets it far enough back that it does.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/core/DateTime.h"
#include "game/race/screens/UserResultRowHighlight.h"
#include "tests/game/GameTest.h"

namespace {

// The container starts 1400 units to the left, and the slide brings it to x = 0. The crowns stand
// in the order three, two, one, which CrownAlphas() keeps.
constexpr std::string_view HighlightJson = R"({
  "UserResultRowHighlight": {},
  "children": {
    "Container": {},
    "ResultContainer": { "position": [-1400, 0], "children": {
      "CrownThree": { "Sprite": { "sprite": "IconCrown" } },
      "CrownTwo": { "Sprite": { "sprite": "IconCrown" } },
      "CrownOne": { "Sprite": { "sprite": "IconCrown" } },
      "ResultLabel": { "Label": { "text": "" } }
    } }
  }
})";

class ResultHighlightTest : public GameTest {
 protected:
  ResultHighlightTest() {
    // A claim 48 hours old lets a place earn crowns; one made just now stops them, as the second
    // test shows.
    Player().SetLastCrownBoxClaimDate(Wendrel::Utils::DateTime::Now().AddHours(-48));
  }

  // The sequence runs for its 3 s wait, the slide, the pulses and the flights.
  void PlaySequence(int place) {
    highlight->SetData(place, *row, {});
    RunSeconds(8);
  }
  std::vector<float> CrownAlphas() const {
    return {highlight->CrownThree->Alpha(), highlight->CrownTwo->Alpha(),
            highlight->CrownOne->Alpha()};
  }

  Ref<Object> row = Object::Create("Row");
  Ref<UserResultRowHighlight> highlight = Make(HighlightJson)->Get<UserResultRowHighlight>();
};

TEST_F(ResultHighlightTest, APlacedFinishGrantsItsCrownsAndFliesThemToTheBar) {
  const int before = Player().raceCrowns();
  highlight->SetData(2, *row, {});
  EXPECT_EQ(Player().raceCrowns(), before + 2);
  // Second place earns two crowns, so crowns three and two are lit and crown one stays faint.
  EXPECT_EQ(CrownAlphas(), (std::vector<float>{1, 1, UserResultRowHighlight::FaintCrownAlpha}));
  EXPECT_TRUE(highlight->ResultContainer->IsActive());
  EXPECT_TRUE(highlight->GetObject().IsUnder(*row));
  const std::string& verdict = highlight->ResultLabel->Text();
  ASSERT_FALSE(verdict.empty());
  EXPECT_EQ(verdict.back(), '!');

  RunSeconds(8);
  EXPECT_EQ(highlight->ResultContainer->LocalPosition().x, 0);
  EXPECT_EQ(highlight->GetNumSegments(), before + 2);
  // The two crowns that flew to the bar are hidden, while the faint one had nothing to deliver and
  // stays.
  EXPECT_FALSE(highlight->CrownThree->GetObject().IsActive());
  EXPECT_FALSE(highlight->CrownTwo->GetObject().IsActive());
  EXPECT_TRUE(highlight->CrownOne->GetObject().IsActive());
}

TEST_F(ResultHighlightTest, NoCrownsBelowThirdNorWhileTheCrownBoxWaits) {
  const int before = Player().raceCrowns();
  PlaySequence(4);
  EXPECT_EQ(Player().raceCrowns(), before);
  EXPECT_FALSE(highlight->ResultContainer->IsActive());

  // First place would earn crowns, so only the fresh claim can hold them back here.
  Player().SetLastCrownBoxClaimDate(Wendrel::Utils::DateTime::Now());
  PlaySequence(1);
  EXPECT_EQ(Player().raceCrowns(), before);
  EXPECT_EQ(CrownAlphas(), std::vector<float>(3, UserResultRowHighlight::FaintCrownAlpha));
  EXPECT_FALSE(highlight->ResultContainer->IsActive());
  EXPECT_EQ(highlight->ResultLabel->Text(), "");
}

TEST_F(ResultHighlightTest, AFullBarStaysFullAsCrownsArrive) {
  ResourceManager::Instance->AddCrowns(User::MaxCrowns, ResourceManager::Category::Gift, "");
  // Made again after the crowns were added, so that the row is built with the player's bar already
  // full.
  highlight = Make(HighlightJson)->Get<UserResultRowHighlight>();
  PlaySequence(1);
  EXPECT_EQ(highlight->GetNumSegments(), User::MaxCrowns);
}

}  // namespace
