/*
 * Checks a foal's life in the barn: its growth by the clock, the bubble that reports it, its model
 * and walks, and its graduation to an adult horse. The fixture turns the tier-2 horse into a foal
 * and refreshes the stable, so the tests start with the model loaded. FoalManager works out growth
 * from the horse's dates; the bubble and the ready screen turn the horse's state into texts and
 * bars. Tests therefore move the clock or change the horse, let frames run and then read the
 * result.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/foals/FoalManager.h"
#include "game/stable/foals/FoalPoppitComponent.h"
#include "game/stable/foals/FoalReadyToRaceScreenScript.h"
#include "game/stable/training/TrainingActivity.h"
#include "tests/game/stable/AppearanceTest.h"

using LifeStage = Horse::LifeStage;
using Wendrel::Utils::DateTime;
using namespace std::chrono_literals;

namespace {

// The barn with the UI over it, and the player's tier-2 horse a foal born at the clock's start,
// grown up after 48 hours.
class Foal : public AppearanceTest {
 protected:
  Foal() {
    foal.SetLifeStage(LifeStage::FOAL);
    foal.SetBornDate(DateTime::Now());
    foal.SetAdultDate(DateTime::Now().AddSeconds(48 * 3600));
    foal.SetAttributes({104, 103, 102, 101});
    foal.SetMinAttributes({100, 100, 100, 100});
    foal.ComputeMaxAttributeValues();
    // Comes after the horse is set up, because the refresh loads the foal's model from the horse's
    // state at that moment.
    BarnHelpers::Instance->RefreshStable(false);
    RunFrames(2);
  }

  static FoalManager& Manager() { return *FoalManager::Instance; }
  static FoalPoppitComponent& Bubble() {
    // Hidden, it is switched off whole.
    return *ScreenManager::Instance->ScreenParentPopup->Find("FoalPoppit")
                ->Get<FoalPoppitComponent>();
  }
  static double Progress() {
    double left = 0;
    return FoalManager::GetPercentageTilAdulthood(left);
  }
  // The bubble as it reads after its next refresh.
  static std::tuple<std::string, std::string, float, bool> Reading() {
    // Reads the labels as they stand and runs no frame, so the caller must have let a refresh
    // pass. The order is hint, time, fill, check mark.
    FoalPoppitComponent& bubble = Bubble();
    return {bubble.HintLabel->Text(), bubble.FoalTimerLabel->Text(),
            bubble.FoalTimerFill->FillAmount(), bubble.FoalPoppitCheck->IsActive()};
  }

  Horse& foal = *UserHorseManager::GetHorseByTier(2);
};

}  // namespace

TEST_F(Foal, GrowthRunsFromBirthToTheAdultDateAndBeyond) {
  // Receives the seconds left; the -1 shows that each call really writes it.
  double left = -1;
  EXPECT_DOUBLE_EQ(FoalManager::GetPercentageTilAdulthood(left), 0);
  EXPECT_DOUBLE_EQ(left, 48 * 3600);
  // No frame has to run, since the share is worked out from the clock at the call: 12 of 48 hours
  // is 0.25.
  Clock::Advance(12h);
  EXPECT_DOUBLE_EQ(FoalManager::GetPercentageTilAdulthood(left), 0.25);
  EXPECT_DOUBLE_EQ(left, 36 * 3600);
  // 50 of 48 hours have passed. Neither value is clamped: the share goes above 1 and the time left
  // falls to minus two hours, so whoever draws them has to limit them.
  Clock::Advance(38h);
  EXPECT_NEAR(FoalManager::GetPercentageTilAdulthood(left), 50.0 / 48, 1e-9);
  EXPECT_DOUBLE_EQ(left, -2 * 3600);

  // Without a foal the answer is fully grown with no time left, and the old value of left is
  // overwritten.
  foal.SetLifeStage(LifeStage::ADULT);
  EXPECT_DOUBLE_EQ(FoalManager::GetPercentageTilAdulthood(left), 1);
  EXPECT_DOUBLE_EQ(left, 0);
}

TEST_F(Foal, TheBubbleShowsTheGrowthAndThenThatTheFoalIsReady) {
  FoalManager::ShowFoalPoppitIfExists();
  EXPECT_TRUE(Manager().IsClickable());
  EXPECT_TRUE(Bubble().FoalPoppitContainer->IsActiveInHierarchy());
  // The first refresh comes in the first frame.
  RunFrames(1);
  EXPECT_EQ(std::get<0>(Reading()), "Ready to race in");
  EXPECT_NE(std::get<1>(Reading()), "");

  // 36 of 48 hours remain, and a quarter of the growth gives a fill of 0.15 + 0.85 * 0.25 =
  // 0.3625.
  Skip(12h);
  EXPECT_THAT(Reading(),
              testing::FieldsAre("Ready to race in", "1d 12h", testing::FloatEq(0.3625f), false));
  // Two hours past the adult date the fill stays at 1, although the growth share itself is above
  // 1.
  Skip(38h);
  EXPECT_THAT(Reading(), testing::FieldsAre("Your foal is grown!", "Ready!", 1, true));

  FoalManager::HideFoalPoppit();
  EXPECT_FALSE(Manager().IsClickable());
  EXPECT_FALSE(Bubble().FoalPoppitContainer->IsActiveInHierarchy());
}

TEST_F(Foal, TheBubbleShowsARunningTrainingAndNeverLessThanAStartedFill) {
  // The fill is 0.15 + 0.85 * share and stops at 1: 0.75 gives 0.15 + 0.6375 = 0.7875, and 2 gives
  // 1.
  EXPECT_FLOAT_EQ(FoalPoppitComponent::FillFor(0), 0.15f);
  EXPECT_FLOAT_EQ(FoalPoppitComponent::FillFor(0.75), 0.7875f);
  EXPECT_FLOAT_EQ(FoalPoppitComponent::FillFor(2), 1);

  TrainingActivity& training = *FoalTrainingManager::GetActivityFromId("training01");
  // A running training takes the bubble over: hint, time and fill then follow the training instead
  // of the growth.
  FoalTrainingManager::Instance->BeginTrainingActivity(training);
  FoalManager::ShowFoalPoppitIfExists();
  RunFrames(1);
  const double total = training.TrainingTimeSecs;
  Skip(std::chrono::seconds(static_cast<int>(total) - 150));
  RunSeconds(1);
  const auto [hint, time, fill, check] = Reading();
  EXPECT_EQ(hint, "Training:");
  EXPECT_EQ(time, "2m 30s");
  EXPECT_NEAR(fill, FoalPoppitComponent::FillFor(1 - 150 / total), 0.01f);
  EXPECT_FALSE(check);
}

TEST_F(Foal, WithoutAFoalThereIsNoBubbleAndNoModel) {
  foal.SetLifeStage(LifeStage::ADULT);
  // The fixture has loaded a foal already, and this refresh is what removes its model once the
  // horse is an adult.
  BarnHelpers::Instance->RefreshStable(false);
  RunFrames(1);
  // Finds no foal, so the bubble stays hidden and the manager takes no clicks.
  FoalManager::ShowFoalPoppitIfExists();
  EXPECT_FALSE(Manager().IsClickable());
  EXPECT_FALSE(Bubble().FoalPoppitContainer->IsActiveInHierarchy());
  EXPECT_FALSE(Manager().ActiveFoal());
  EXPECT_FALSE(Manager().FoalLookTarget->IsActive());
}

TEST_F(Foal, GraduationMakesTheFoalsAttributesTheBaseOfItsUpgrades) {
  ASSERT_TRUE(Manager().ActiveFoal());
  EXPECT_TRUE(Manager().FoalLookTarget->IsActive());
  std::vector<std::string> graduates;
  const Ref<Object> listener = Object::Create("Listener");
  FoalManager::OnFoalToAdult.Subscribe(
      listener, [&](const std::shared_ptr<Horse>& horse) { graduates.push_back(horse->name()); });

  Manager().GraduateFoalToAdult();
  RunFrames(1);
  EXPECT_THAT(graduates, testing::ElementsAre(foal.name()));
  EXPECT_EQ(foal.lifeStage(), LifeStage::ADULT);
  // The trained values replace the old minimum of 100, and the maxima are computed anew above
  // them, so the training is kept as the floor for later upgrades.
  EXPECT_THAT(foal.minAttributes(), testing::ElementsAre(104, 103, 102, 101));
  EXPECT_GT(foal.maxAttr1, 104);
  // The adult date was 48 hours ahead; graduation pulls it to the present.
  EXPECT_LT(std::abs((*foal.adultDate() - DateTime::Now()).TotalSeconds()), 1);
  EXPECT_FALSE(Manager().ActiveFoal());
  EXPECT_FALSE(Manager().FoalLookTarget->IsActive());

  // A second graduation finds no foal, and changes nothing.
  Manager().GraduateFoalToAdult();
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("NO FOAL EXISTS TO GRADUATE")));
  EXPECT_EQ(graduates.size(), 1u);
}

TEST_F(Foal, TheBirthWalkEndsAtItsPlaceAndTheGrowUpWalkAtTheFoalReadyPose) {
  // The fixture's foal must go first, because a load while a foal is shown keeps that one and
  // would start no walk.
  foal.SetLifeStage(LifeStage::ADULT);
  Manager().CheckForFoal(false);
  foal.SetLifeStage(LifeStage::FOAL);
  Manager().LoadFoalModel(UserHorseManager::GetFoalIfExists(), true);
  const Ref<Object> model = Manager().ActiveFoal();
  EXPECT_NEAR(glm::distance(model->Position(), Manager().SpawnPos->Position()), 0, 1e-4f);
  // Half of a walk of about 4.5 seconds, so the foal is midway between the two places, give or
  // take a frame's step. The next 2.5 seconds take it past the end, where it must stop exactly.
  RunSeconds(2.25f);
  const Vec3 halfway = (Manager().SpawnPos->Position() + Manager().EndPos->Position()) / 2.f;
  EXPECT_NEAR(glm::distance(model->Position(), halfway), 0, 0.05f);
  RunSeconds(2.5f);
  EXPECT_NEAR(glm::distance(model->Position(), Manager().EndPos->Position()), 0, 1e-4f);

  // Another load keeps the foal that is shown.
  Manager().LoadFoalModel(UserHorseManager::GetFoalIfExists(), true);
  EXPECT_EQ(Manager().ActiveFoal(), model);

  Manager().DoFoalGrowupSequence();
  const Vec3 pose = BarnHelpers::Instance->FoalFinalizePos->Position();
  // The walk starts 10 units before the pose along z and has ended within the 3.6 seconds below.
  EXPECT_NEAR(glm::distance(model->Position(), pose - Vec3(0, 0, 10)), 0, 1e-4f);
  RunSeconds(3.6f);
  EXPECT_NEAR(glm::distance(model->Position(), pose), 0, 1e-4f);
}

TEST_F(Foal, TheFoalReadyScreenCountsTheBarsAndGraduatesTheFoalOnce) {
  // The fraction in 120.7 tells the two outputs apart: the bar uses the exact value, while the
  // text drops the fraction and reads 120.
  foal.SetAttributes({210, 150, 120.7f, 90});
  int graduations = 0;
  const Ref<Object> listener = Object::Create("Listener");
  FoalManager::OnFoalToAdult.Subscribe(listener,
                                       [&](const std::shared_ptr<Horse>&) { ++graduations; });
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALREADYTORACE, ScreenTweens::NONE);
  RunSeconds(1);
  const auto screen = FindComponent<FoalReadyToRaceScreenScript>();
  ASSERT_TRUE(screen);
  // The button stays hidden while the bars still count, so the player cannot leave before the foal
  // has graduated.
  EXPECT_FALSE(screen->ContinueButton->IsActive());
  RunSeconds(8);

  // A tier-2 bar is full at 300.
  EXPECT_FLOAT_EQ(screen->TopSpeedBar->FillAmount(), 0.7f);
  EXPECT_FLOAT_EQ(screen->StaminaBar->FillAmount(), 120.7f / 300);
  EXPECT_EQ(screen->TopSpeed->Text(), "210");
  EXPECT_EQ(screen->Stamina->Text(), "120");
  EXPECT_EQ(graduations, 1);
  EXPECT_EQ(foal.lifeStage(), LifeStage::ADULT);
  EXPECT_EQ(screen->HorseTypeLabel->Text(), foal.name());
  EXPECT_TRUE(screen->ContinueButton->IsActive());
  EXPECT_FALSE(screen->FlashScrim->IsActive());
  // The adult model has to stand where the foal stood for the ready pose, so that one replaces the
  // other on the spot.
  const Ref<Object> adult = BarnHelpers::Instance->GetFrontEndHorseAtIndex(2);
  EXPECT_TRUE(adult->IsActive());
  EXPECT_NEAR(glm::distance(adult->Position(), BarnHelpers::Instance->FoalFinalizePos->Position()),
              0, 1e-4f);
}

TEST_F(Foal, ATapOnTheFoalOpensItsTrainingOnlyWhileItsBubbleShows) {
  content.Write("Prefabs/FoalHomeScreen.json", StandIn);
  // A failed assertion in here leaves only the lambda, so the test goes on to its next check.
  const auto tapFoal = [this] {
    // Through the foal's place on the screen, where the box around it stands on the ground.
    const std::optional<Vec2> pixel = Manager().GetScreenPixel();
    ASSERT_TRUE(pixel);
    // Press and release are queued together at the same pixel, so they count as one tap once the
    // frames run.
    for (const auto phase : {PointerEvent::Phase::Down, PointerEvent::Phase::Up}) {
      Input::Push(PointerEvent{phase, *pixel + Vec2(0, 4)});
    }
    RunSeconds(1.5f);
  };
  // The bubble is not shown yet, so the tap must go unanswered.
  tapFoal();
  EXPECT_NE(ScreenManager::Instance->GetCurrentScreenName(), "FoalHomeScreen");

  FoalManager::ShowFoalPoppitIfExists();
  tapFoal();
  EXPECT_EQ(ScreenManager::Instance->GetCurrentScreenName(), "FoalHomeScreen");
  // Opening the training screen also hides the bubble, which stops further taps on the foal.
  EXPECT_FALSE(Manager().IsClickable());
  EXPECT_FALSE(Bubble().IsVisible());
}
