/*
 * Checks how a scrolling list moves under finger and wheel. The fixture builds the list and keeps
 * hold of its view; tests drive it with drags, flings and wheel turns, let time pass, and compare
 * the content's offset with its ends. The offset grows as the list scrolls towards its last item.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

// Twenty buttons of 100 in a view of 300, whose first lies at the top when the offset is 150.
class UiScroll : public UiTest {
 protected:
  static constexpr float Top = 150;
  // The items are 2000 high, less the 150 from the view's middle to its edge.
  static constexpr float Bottom = 1850;

  UiScroll() {
    Show(R"("List": {"Panel": {"size": [300, 300], "clips": true}, "ScrollView": {}, "children": {
              "Content": {"Grid": {"columns": 1, "pivot": "top"}, "children": {
                "0": {"Widget": {"size": [300, 100]}, "Button": {"onClick": "OnTap"}}}}}})");
    for (int i = 1; i < 20; ++i) Instantiate(At("0"), At("Content"))->SetName(std::to_string(i));
    list = The<ScrollView>("List");
    // Lets the grid place the copies before a test reads offsets.
    RunFrames(1);
  }

  float Offset() const { return list->Content().LocalPosition().y; }
  void Fling() {
    // Lifting the finger straight after the movement leaves speed for coasting.
    Drag({0, -100}, {0, 0}, 5);
    Finger(Phase::Up, {0, 0});
  }
  void TurnWheel(float notches) { Send(WheelEvent{{0, notches}, UiRoot::ToPixels({0, 0})}); }

  Ref<ScrollView> list;
};

TEST_F(UiScroll, AFlingCoastsWithoutClickingEvenWhileTheGameStandsStill) {
  Time::SetScale(0);
  EXPECT_EQ(Offset(), Top);
  Fling();
  RunSeconds(3);
  // The finger moved it by 100; the rest must come from coasting.
  EXPECT_GT(Offset(), Top + 250);
  EXPECT_FALSE(list->IsMoving());
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(UiScroll, ATapStopsACoastingListAndOnlyTheNextOneClicks) {
  Fling();
  Tap({0, 0});
  EXPECT_FALSE(list->IsMoving());
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Tap({0, 0});
  EXPECT_EQ(TakeHeard().size(), 1);
}

TEST_F(UiScroll, ItSpringsBackFromBeyondAnEndAndWhenItemsGo) {
  Drag({0, 100}, {0, -100}, 5);
  EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(Top), testing::Gt(Top - 200)));
  Finger(Phase::Up, {0, -100});
  RunSeconds(2);
  EXPECT_EQ(Offset(), Top);

  TurnWheel(-100);
  RunSeconds(2);
  EXPECT_EQ(Offset(), Bottom);
  At("19")->Destroy();
  RunSeconds(2);
  // One item fewer shortens the content by 100, so the list was left beyond its new end.
  EXPECT_EQ(Offset(), Bottom - 100);
}

TEST_F(UiScroll, BeyondAnEndItGivesEverLessAndAFlingOvershootsBySoMuchMoreAsTheSpringIsWeaker) {
  Drag({0, 0}, {0, -100}, 5);
  const float firstGive = Top - Offset();
  // Drag leaves the finger down, so these five moves of 20 pull on from -100 to -200.
  for (int i = 1; i <= 5; ++i) Finger(Phase::Move, {0, -100 - 20.f * i});
  EXPECT_GT(firstGive, 0);
  EXPECT_LT(Top - Offset() - firstGive, firstGive) << "the second hundred gives less";
  Finger(Phase::Up, {0, -200});
  RunSeconds(2);
  EXPECT_EQ(Offset(), Top);

  // How far past the place where the finger let go a fling down from the top goes, and how many
  // frames the list takes to be back.
  const auto overshootAndFrames = [&](float strength) {
    list->SetSpringStrength(strength);
    Drag({0, 0}, {0, -40}, 2);
    Finger(Phase::Up, {0, -40});
    const float letGo = Offset();
    float deepest = letGo;
    int frames = 0;
    // The limit of 600 frames keeps a list that never settles from hanging the test.
    for (; list->IsMoving() && frames < 600; ++frames) {
      RunFrames(1);
      deepest = std::min(deepest, Offset());
    }
    EXPECT_EQ(Offset(), Top) << strength;
    return std::pair{letGo - deepest, frames};
  };
  const auto [stiffOvershoot, stiffFrames] = overshootAndFrames(ScrollView::DefaultSpringStrength);
  const auto [softOvershoot, softFrames] = overshootAndFrames(6);
  EXPECT_GT(stiffOvershoot, 0) << "the fling's speed carries on past the end";
  EXPECT_GT(softOvershoot, stiffOvershoot);
  EXPECT_GT(softFrames, stiffFrames);
}

TEST_F(UiScroll, AnAmountPlacesItBetweenItsEndsAndItStaysThere) {
  // Half of the 1700 between the ends is 850, which gives 150 + 850 = 1000. An amount of 7 is held
  // to the end, and NaN counts as 0.
  const std::vector<std::pair<float, float>> offsets{
      {0.5f, 1000}, {7, Bottom}, {0, Top}, {std::nanf(""), Top}};
  for (const auto& [amount, offset] : offsets) {
    list->SetScrollAmount(amount);
    // An unrelated change in the scene must not move the list.
    Object::Create("Elsewhere");
    RunSeconds(1);
    EXPECT_EQ(Offset(), offset) << amount;
  }
}

TEST_F(UiScroll, APickerComesToRestOnAnItem) {
  list->SetCentresOnChild(true);
  list->CentreOn(At("12"), /*atOnce=*/true);
  TurnWheel(-1);
  EXPECT_EQ(list->CentredItem(), At("13"));
  RunSeconds(1);
  Fling();
  RunSeconds(3);
  // From 13 the drag of 100 alone would reach 14, so a greater number shows that the list coasted
  // before it settled.
  EXPECT_GT(std::stoi(list->CentredItem()->Name()), 14);
  EXPECT_NEAR(list->CentredItem()->Position().y, 0, 1e-4);
}

}  // namespace
}  // namespace engine
