/*
 * Checks the foal training screen against the training manager: its buttons, popups, growth timer
 * and rating panel. The fixture prepares one foal; a test then opens the screen, picks activities
 * through the screen's click handler and moves time with Skip before it reads labels and states.
 * Screen and tests work on the same horse and the same activities, so a change made directly on
 * either has to show on the screen once frames have run.
 */
#include <gmock/gmock.h>

#include "engine/scene/Prefab.h"
#include "game/stable/foals/AttributeBarComponent.h"
#include "game/stable/foals/FoalHomeScreenScript.h"
#include "game/stable/foals/HorseRatingComponent.h"
#include "game/stable/training/SecretTrainingButton.h"
#include "game/stable/training/TrainingButton.h"
#include "game/stable/upgrades/EconomyUtils.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "tests/game/stable/AppearanceTest.h"

using namespace std::chrono_literals;
using State = TrainingActivity::State;
using testing::ElementsAre;
using Wendrel::Utils::DateTime;

namespace {

// The horse of the second tier is a foal with 100 in each attribute and room for 10 more, born
// now and grown up in eight hours.
class FoalHome : public AppearanceTest {
 protected:
  // The maxima are computed only after the life stage and the dates are set. The balance starts at
  // 0, so a test that buys something has to give the player the horseshoes first.
  FoalHome() {
    FinishTutorial();
    foal.SetLifeStage(Horse::LifeStage::FOAL);
    foal.SetBornDate(DateTime::Now());
    foal.SetAdultDate(DateTime::Now().AddHours(8));
    foal.ComputeMaxAttributeValues();
    Player().SetPremium(0);
  }

  void Open() {
    ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALTRAINING, ScreenTweens::NONE);
    RunSeconds(1.5f);
  }
  static Ref<FoalHomeScreenScript> Screen() { return FindComponent<FoalHomeScreenScript>(); }
  // Gives null for an id that no object has. The tests use the result unchecked, so they may pass
  // only ids that the open screen holds.
  static Ref<TrainingButton> Button(std::string_view id) {
    const Ref<Object> object = FindObject(id);
    return object ? object->Get<TrainingButton>() : nullptr;
  }
  // Refers to the manager's own activity, so a changed TrainingTimeSecs reaches the button as
  // well. The id must exist, as the lookup is dereferenced unchecked.
  static TrainingActivity& Activity(std::string_view id) {
    return *FoalTrainingManager::GetActivityFromId(id);
  }
  // Calls the click handler directly instead of sending a tap, so the click arrives for a locked
  // or closed button too. The handler then has to decide whether to open the popup, claim a
  // finished activity or do nothing.
  void Choose(std::string_view id) {
    Screen()->OnTrainingButtonClicked(FindObject(id));
    RunSeconds(0.5f);
  }
  void ConfirmSpeedUp() {
    ASSERT_TRUE(Tap("ButtonOne"));
    RunSeconds(1);
  }

  FoalTrainingManager& trainer = *FoalTrainingManager::Instance;
  Horse& foal = *UserHorseManager::GetHorseByTier(2);
};

TEST_F(FoalHome, ButtonsFollowTheirActivities) {
  Open();
  const Ref<TrainingButton> first = Button("training01");
  const Ref<TrainingButton> second = Button("training02");
  EXPECT_EQ(first->Title->Text(), "Halter Walk");
  EXPECT_EQ(first->TimeCost->Text(), "2m 0s");
  EXPECT_EQ(Button("training08")->TimeCost->Text(), "N/A");
  EXPECT_EQ(Button("training06")->Icon->SpriteName(), "training06");

  TrainingActivity& hour = Activity("training02");
  // Must be set before the start, so that the 30 minutes below are exactly half of the training.
  hour.TrainingTimeSecs = 3600;
  trainer.BeginTrainingActivity(hour);
  EXPECT_EQ(second->GetState(), State::InProgress);
  EXPECT_EQ(first->GetState(), State::Locked);
  EXPECT_EQ(first->Title->Text(), "Locked");
  Skip(30min);
  EXPECT_EQ(second->SpeedUpCostLabel->Text(), "25");
  // Half done fills more than half of the bar, because the fill starts at 0.15 and only the rest
  // grows: 0.15 + 0.85 * 0.5 = 0.575.
  EXPECT_NEAR(second->InProgressFill->FillAmount(), 0.575f, 0.002f);

  // Now 61 of the 60 minutes have passed. The finish alone unlocks the other buttons; the claim is
  // needed only to bring this one back to Unlocked.
  Skip(31min);
  EXPECT_EQ(second->GetState(), State::Complete);
  EXPECT_EQ(second->ClaimLabel->Text(), "Tap to claim!");
  EXPECT_EQ(first->GetState(), State::Unlocked);
  trainer.ClaimRewards(hour);
  EXPECT_EQ(second->GetState(), State::Unlocked);
}

TEST_F(FoalHome, AButtonWithoutAnActivityHides) {
  // No activity has this id. One frame is enough for the button to switch itself off, and the
  // matcher accepts exactly one logged error.
  const Ref<Object> button =
      Make(R"({ "style": "train.activity", "TrainingButton": { "Id": "training99" } })");
  RunFrames(1);
  EXPECT_FALSE(button->IsActive());
  EXPECT_THAT(log.Take(),
              ElementsAre(testing::StartsWith("Error, no training activity for button")));
}

// Born at 12:00 and grown up at 20:00: the first secret opens at 16:00, the second at 19:50.
TEST_F(FoalHome, SecretTrainingsOpenInTheirWindowsAndOnlyThenTakeTaps) {
  Open();
  const Ref<SecretTrainingButton> first = FindObject("training06")->Get<SecretTrainingButton>();
  const Ref<SecretTrainingButton> second = FindObject("training07")->Get<SecretTrainingButton>();
  EXPECT_EQ(*first->AvailableFrom() - foal.bornDate().value(), TimeSpan::FromHours(4));
  EXPECT_EQ(foal.adultDate().value() - *second->AvailableFrom(), TimeSpan::FromMinutes(10));
  EXPECT_FALSE(first->TakesTaps());
  // The handler is reached all the same, and must open no popup for a secret that is still closed.
  Choose("training06");
  EXPECT_FALSE(IsShown("PoppitContainer"));

  Skip(4h);
  EXPECT_TRUE(first->TakesTaps());
  EXPECT_FALSE(second->TakesTaps());
  EXPECT_TRUE(IsShown("training06/ActiveContainer"));
  Choose("training06");
  EXPECT_TRUE(IsShown("PoppitContainer"));
  Screen()->OnTrainingBeginClicked();
  Skip(std::chrono::seconds(Activity("training06").TrainingTimeSecs));
  Choose("training06");  // The claim.
  EXPECT_TRUE(foal.completedSecretTrainingOne());
  // An ordinary training can run again after its claim, but a secret one stays shut.
  EXPECT_FALSE(first->TakesTaps());
  RunSeconds(1.1f);
  EXPECT_TRUE(IsShown("training06/LockedContainer/CompleteIcon"));

  // It is 16:00 plus the time of training06, so this lands at 19:51 plus that time. That is inside
  // the second window as long as training06 takes less than nine minutes; a longer one would need
  // a shorter skip here.
  Skip(3h + 51min);
  EXPECT_TRUE(second->TakesTaps());
  // Passes 20:00, when the foal is grown, so the second secret closes without having been used.
  Skip(10min);
  EXPECT_FALSE(second->TakesTaps());
  EXPECT_EQ(second->LockedTimeLeftTitle->Text(), "Expired");
}

TEST_F(FoalHome, TheGrowthTextsTakeTheSideThatHasRoom) {
  Open();
  ASSERT_TRUE(Screen()->IsCountingDown());
  // Still the full eight hours although Open has run 1.5 seconds of frames: the clock behind the
  // dates moves with Skip, not with RunSeconds. The exact half-way point below relies on this.
  EXPECT_EQ(Screen()->TimeRemainingRightLabel->Text(), "Ready to race in 8h 0m 0s");
  // Four attributes with room for 10 each.
  EXPECT_EQ(Screen()->MaxPointsLabelRight->Text(), "40 points left to train");
  Skip(4h);  // Exactly half-way.
  EXPECT_EQ(Screen()->TimeRemainingLeftLabel->Text(), "");
  EXPECT_EQ(Screen()->TimeRemainingRightLabel->Text(), "Ready to race in 4h 0m 0s");
  // The middle itself still belongs to the right side. Only the second after it moves the text to
  // the left label, empties the right one and mirrors the button to the negative x.
  EXPECT_FLOAT_EQ(Screen()->AdSpeedupButton->LocalPosition().x, FoalHomeScreenScript::AdButtonX);
  Skip(1s);
  EXPECT_THAT(Screen()->TimeRemainingLeftLabel->Text(), testing::StartsWith("Ready to race in"));
  EXPECT_EQ(Screen()->TimeRemainingRightLabel->Text(), "");
  EXPECT_FLOAT_EQ(Screen()->AdSpeedupButton->LocalPosition().x, -FoalHomeScreenScript::AdButtonX);
}

TEST_F(FoalHome, TheCountdownEndsWhenTheFoalIsGone) {
  Open();
  ASSERT_TRUE(Screen()->IsCountingDown());
  // Nothing is called on the screen here, so the running countdown has to notice by itself that
  // there is no foal left, stop and hide its bar.
  foal.SetLifeStage(Horse::LifeStage::ADULT);
  RunSeconds(1);
  EXPECT_FALSE(Screen()->IsCountingDown());
  EXPECT_FALSE(IsShown("TimerBarContainer"));
}

TEST_F(FoalHome, TheFoalIsReadyAtItsMaximaOrAfterItsAdultDate) {
  Open();
  EXPECT_TRUE(IsShown("training01"));
  EXPECT_FALSE(IsShown("FinalizeButton"));
  Skip(8h + 1s);
  EXPECT_FALSE(IsShown("training01"));
  EXPECT_FALSE(IsShown("InfoPanel"));
  EXPECT_TRUE(IsShown("FinalizeButton"));
  EXPECT_FALSE(IsShown("TimerBarContainer"));

  // With the adult date ahead again, only the attributes can make the foal ready: at 100 of 110 it
  // is not, at its maxima it is.
  foal.SetAdultDate(DateTime::Now().AddHours(8));
  EXPECT_FALSE(FoalHomeScreenScript::IsReady(foal));
  foal.SetAttributes(foal.maxAttributes());
  EXPECT_TRUE(FoalHomeScreenScript::IsReady(foal));
}

// Two hours of growth cost the price of two hours; a balance of exactly
// that grows the foal, one horseshoe less takes nothing.
TEST_F(FoalHome, GrowingUpAtOnceCostsTheRestOfTheGrowth) {
  // Moved before the screen opens, so the screen starts with two hours left instead of eight.
  foal.SetAdultDate(DateTime::Now().AddHours(2));
  const int price = Utils::EconomyUtils::GetPremiumCostFromTimeSpan(TimeSpan::FromHours(2));
  Open();
  Player().SetPremium(price - 1);
  Choose("training08");
  EXPECT_EQ(Screen()->SpeedUpButtonCostLabel->Text(), std::to_string(price));
  EXPECT_FALSE(IsShown("StartTrainingButton"));
  Screen()->OnTrainingSpeedupAttemptConfirmed();
  RunSeconds(1);
  EXPECT_EQ(Player().premium(), price - 1);
  EXPECT_THAT(foal.attributes(), testing::Each(100));
  // The second attempt starts from the screen without popups.
  ScreenManager::Instance->CloseAnyPopups();
  RunSeconds(1);

  Player().SetPremium(price);
  Choose("training08");
  Screen()->OnTrainingSpeedupAttemptConfirmed();
  RunSeconds(1);
  EXPECT_EQ(Player().premium(), 0);
  EXPECT_THAT(foal.attributes(), testing::Each(110));
  // The adult date is still two hours away; the foal is ready because each attribute has reached
  // its maximum of 110.
  EXPECT_TRUE(IsShown("FinalizeButton"));
  RunSeconds(2);  // The countdown stops rather than show the bar again.
  EXPECT_FALSE(Screen()->IsCountingDown());
  EXPECT_FALSE(IsShown("TimerBarContainer"));
}

TEST_F(FoalHome, AClaimShowsTheGainsOnTheRatingPanel) {
  Open();
  TrainingActivity& walk = Activity("training01");
  Choose("training01");
  Screen()->OnTrainingBeginClicked();
  // A session counts from its start, not from its claim.
  EXPECT_EQ(foal.totalTrainingSessions(), 1);
  Player().SetPremium(100);
  Choose("training02");  // Locked: the speed-up buys the walk, and nothing else may start.
  EXPECT_EQ(Screen()->PoppitTitle->Text(), "Halter Walk");
  Screen()->OnTrainingBeginClicked();
  EXPECT_EQ(Activity("training02").TrainingState(), State::Locked);
  Choose("training02");
  // The popup was opened from training02, but what gets finished is the walk, the training that is
  // running.
  Screen()->OnTrainingSpeedupAttemptConfirmed();
  RunSeconds(1);
  ASSERT_EQ(walk.TrainingState(), State::Complete);
  EXPECT_LT(Player().premium(), 100);

  // A copy taken before the claim, so the checks below do not depend on what the claim leaves in
  // the activity. The amounts vary from run to run, which is why the texts are built from them.
  const auto rewards = *walk.TrainingRewards;
  Choose("training01");
  const Ref<HorseRatingComponent> rating = FindComponent<HorseRatingComponent>();
  ASSERT_TRUE(rating);
  EXPECT_EQ(rating->Title->Text(), foal.name());
  RunSeconds(2);
  const Ref<AttributeBarComponent> speed =
      rating->AttributeOneLocator->Child(0).Get<AttributeBarComponent>();
  EXPECT_EQ(speed->AttribValue->Text(), std::to_string(100 + static_cast<int>(rewards[0])));
  // An attribute that gained nothing shows no gain text at all rather than "(+0)".
  EXPECT_EQ(speed->AttribGain->Text(),
            rewards[0] > 0 ? "(+" + std::to_string(static_cast<int>(rewards[0])) + ")" : "");
  EXPECT_FLOAT_EQ(foal.attr1(), 100 + rewards[0]);
  EXPECT_EQ(walk.TrainingState(), State::Unlocked);
  rating->OnBackingTapped();
  RunFrames(1);
  EXPECT_FALSE(FindComponent<HorseRatingComponent>());
}

// The bars share the range from the lowest minimum to the highest maximum, and a gain stops at the
// attribute's maximum.
TEST_F(FoalHome, RatingBarsShareOneScaleAndStopAtTheMaximum) {
  // With a form of 50 the maxima come out at 150, 160, 170 and 180, so the shared scale runs from
  // 100 to 180.
  foal.SetMinAttributes({100, 110, 120, 130});
  foal.SetMaxForm(50);
  foal.ComputeMaxAttributeValues();
  foal.SetAttributes({140, 159, 165, 180});
  const Ref<Object> panel = Make(R"({ "prefab": "Prefabs/UIComponents/HorseRatingComponent" })");
  const Ref<HorseRatingComponent> rating = panel->Get<HorseRatingComponent>();
  rating->Init(foal, {0, 3, 2, 1});
  const auto column = [&](const Ref<Object>& locator) {
    return locator->Child(0).Get<AttributeBarComponent>();
  };
  const Ref<AttributeBarComponent> speed = column(rating->AttributeOneLocator);
  ASSERT_FLOAT_EQ(speed->BackingBar->Height(), 205);
  // Speed stands at 140, half-way from 100 to 180, which is 100 of the 200 units that the scale
  // uses. The fourth maximum, 180, is the top of the scale, so its marker stands at 200.
  EXPECT_FLOAT_EQ(speed->EndHeight(), 100);
  EXPECT_FLOAT_EQ(column(rating->AttributeFourLocator)->MarkerHeight(), 200);
  RunSeconds(5);
  EXPECT_FLOAT_EQ(speed->FillBar->Height(), 101);
  EXPECT_EQ(speed->AttribGain->Text(), "");
  // The second attribute has 159 and is given 3, but its maximum is 160, so it shows only the one
  // point it really gains. The fourth is already at 180 and stays there.
  EXPECT_EQ(column(rating->AttributeTwoLocator)->AttribValue->Text(), "160");
  EXPECT_EQ(column(rating->AttributeTwoLocator)->AttribGain->Text(), "(+1)");
  EXPECT_EQ(column(rating->AttributeThreeLocator)->AttribGain->Text(), "(+2)");
  EXPECT_EQ(column(rating->AttributeFourLocator)->AttribValue->Text(), "180");
}

TEST_F(FoalHome, ClaimingThePhotoShootOffersTheMagazineCover) {
  Open();
  TrainingActivity& shoot = Activity("training07");
  // Completing the activity directly goes past its window and its training time, so the clock need
  // not move.
  trainer.MarkActivityCompleted(shoot);
  trainer.ClaimRewards(shoot);
  RunSeconds(1);
  EXPECT_TRUE(foal.completedSecretTrainingTwo());
  const Ref<PopupFTUEScript> popup = FindComponent<PopupFTUEScript>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->TitleLabel->Text(), "Special offer");
}

}  // namespace
