/*
 * Runs the foal's screen: the training buttons, the popup for a chosen activity, the growth bar
 * with its countdown, and the way on to adulthood. A tap stores the activity in _curActivity, and
 * the popup's handlers act on it later, so they test it again. Many paths end by starting
 * AdultCheck, which reads the foal anew and picks either the training view, with Countdown
 * running, or the finalize button. Countdown starts AdultCheck again when it ends. Finished and
 * claimed trainings arrive through static events, so OnDestroy must end both subscriptions.
 */
#include "game/stable/foals/FoalHomeScreenScript.h"

#include <numeric>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/foals/FoalManager.h"
#include "game/stable/foals/HorseRatingComponent.h"
#include "game/stable/training/FoalTrainingManager.h"
#include "game/stable/training/SecretTrainingButton.h"
#include "game/stable/training/TrainingButton.h"
#include "game/stable/upgrades/EconomyUtils.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(FoalHomeScreenScript) {
  FIELDS(PoppitContainer, Poppit, PoppitBackingArrow, PoppitTitle, PoppitSubtitle,
         PoppitAttributeLabel, StartTrainingButton, TrainingButtonTimeLabel, SpeedUpButton,
         SpeedUpButtonCostLabel, TrainingButtons, TimeRemainingLeftLabel, TimeRemainingRightLabel,
         TimeRemainingStatusIcon, LeftMostPoint, RightMostPoint, Flag, TimeDot, MaxPointsLabel,
         MaxPointsLabelRight, InfoPanel, TimerBarContainer, AdSpeedupButton, AdSpeedupButtonBacking,
         FinalizeButton, PoppitIcon);
  // Popups call some of these by name, as with "OnTrainingSpeedupAttemptConfirmed" and
  // "OnGoToMagazine", so renaming such a handler means changing its string too.
  HANDLERS(OnTrainingButtonClicked, OnTrainingBeginClicked, OnTrainingSpeedupClicked,
           OnPoppitScrimClicked, OnFinalizeSelect, OnAdWatchPressed, CheckIfReadyForAdult,
           PulseFlag, OnTrainingSpeedupAttemptConfirmed, OnGoToMagazine);
}

using Wendrel::Utils::DateTime;

namespace {

using State = TrainingActivity::State;

constexpr std::string_view NoSlide = "TWEEN_NONE";
constexpr std::string_view AdLocation = "FoalHomeScreenScript";
constexpr std::string_view AdReward = "foalTimeHoursReduced";

// Skips a label that is not set, so the callers below need no test of their own.
void SetText(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

int PriceOf(TimeSpan span) { return Utils::EconomyUtils::GetPremiumCostFromTimeSpan(span); }

// What is left of the foal's growing; nothing without an adult date.
TimeSpan GrowthLeft(const Horse& foal) {
  // Goes negative once the date has passed, which is what IsReady and Countdown look for.
  return foal.adultDate() ? *foal.adultDate() - DateTime::Now() : TimeSpan();
}

LocalizedString ExpectedReward(const TrainingActivity& activity) {
  return iLoc::T("shouldEarnNumPoints", {"points", std::to_string(activity.TrainingRewardTotal)});
}

int CurrentRegion() {
  // Without region data the active horse's tier stands in for the region.
  return RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION
                                     : UserHorseManager::GetActiveHorseTier();
}

}  // namespace

// A foal is ready by either of two routes: all attributes have reached their maxima, or the adult
// date has passed. Values of 80 and 100 against maxima of 80 and 120 are not enough by themselves,
// and without an adult date training is the one route left. One index walks both lists, so there
// must be at least as many attributes as maxima.
bool FoalHomeScreenScript::IsReady(const Horse& foal) {
  const auto maximums = foal.maxAttributes();
  bool atMaxima = true;
  for (size_t i = 0; i < maximums.size(); ++i) atMaxima &= foal.attributes()[i] >= maximums[i];
  return atMaxima || (foal.adultDate() && GrowthLeft(foal).TotalSeconds() < 0);
}

// Opening and closing

void FoalHomeScreenScript::Start() {
  _curfoal = UserHorseManager::GetFoalIfExists();
  SetShown(PoppitContainer, false);
  // The two frame ends inside AdultCheck let the rest of Start run before anything is shown.
  // Countdown needs that, because it reads whether the ad button is active, which is settled
  // further down.
  StartRoutine(AdultCheck());
  StartDotCrossing();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();

  const bool adsOn = WDRuntime::Instance && WDRuntime::Instance->Variables.enableAdsForFoalToAdult;
  SetShown(AdSpeedupButton, adsOn);
  if (adsOn && AdSpeedupButtonBacking) {
    const Ref<Sprite> backing = AdSpeedupButtonBacking;
    backing->SetColor({0, 0, 0, AdPulseAlpha});
    // The tween loops without end, so it holds its own reference and tests it at each step in case
    // the sprite is gone.
    Tweens::Value(backing, 0, AdPulseRed, AdPulseTime, [backing](float red) {
      if (backing) backing->SetColor({red, 0, 0, AdPulseAlpha});
    }).SetLoops(-1, LoopType::Yoyo);
  }

  if (ScreenManager::Instance) ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableLastCamera();
  FoalTrainingManager::OnFoalTrainingFinished.Subscribe(this,
                                                        &FoalHomeScreenScript::OnTrainingFinished);
  FoalTrainingManager::OnFoalTrainingClaimed.Subscribe(this,
                                                       &FoalHomeScreenScript::OnTrainingClaimed);
}

void FoalHomeScreenScript::OnDestroy() {
  FoalTrainingManager::OnFoalTrainingFinished.Unsubscribe(this);
  FoalTrainingManager::OnFoalTrainingClaimed.Unsubscribe(this);
}

// A dot runs along the growth bar, faster and faster, and the flag at its end nods at each start.
void FoalHomeScreenScript::StartDotCrossing() {
  if (!TimeDot || !LeftMostPoint || !RightMostPoint) return;
  const Vec3 from = TimeDot->LocalPosition();
  // Each round restarts from where the tween began, so the dot must stand at the left point before
  // the tween is made.
  TimeDot->SetLocalPosition({LeftMostPoint->LocalPosition().x, from.y, from.z});
  const auto nod = [flag = Flag] {
    if (flag) Tweens::PunchScale(flag, {Vec3(FlagPunch)}, FlagPunchTime);
  };
  // The first crossing gets its nod here, the later ones through OnLoop.
  nod();
  Tweens::MoveLocalX(TimeDot, RightMostPoint->LocalPosition().x, DotCrossingTime)
      .SetEase(Ease::InExpo)
      .SetLoops(-1, LoopType::Restart)
      .OnLoop(this, nod);
}

// Choosing an activity

void FoalHomeScreenScript::OnTrainingButtonClicked(Ref<Object> btn) {
  // Fills the popup for the tapped activity and opens it, except for a completed one, which is
  // rated and claimed at once. Which button the popup offers depends on the state: begin for a
  // free activity, speed-up for one that runs or waits.
  if (!btn) return;
  // A secret button that takes no taps is left before the sound plays, so the tap stays silent.
  if (const Ref<SecretTrainingButton> secret = btn->Get<SecretTrainingButton>();
      secret && !secret->TakesTaps()) {
    return;
  }
  AudioManager::ButtonSound();
  const Ref<TrainingButton> button = btn->Get<TrainingButton>();
  // Null for an object without a TrainingButton or for an unknown id. The earlier choice is
  // dropped then, and the begin and confirm handlers do nothing until a new one is made.
  _curActivity = button ? FoalTrainingManager::GetActivityFromId(button->Id) : nullptr;
  if (!_curActivity) return;
  TrainingActivity& activity = *_curActivity;

  const auto showIcon = [this](const TrainingActivity& shown) {
    // An activity without a sprite of its own name leaves the icon as it was.
    if (PoppitIcon && SpriteAtlas::Find(shown.TrainingId)) PoppitIcon->SetSprite(shown.TrainingId);
  };
  showIcon(activity);
  // This activity finishes the foal's growing outright, so its price comes from the growth left
  // and not from a training time. It is handled ahead of the states because it has nothing to
  // begin.
  if (activity.TrainingId == InstantActivity) {
    const auto foal = UserHorseManager::GetFoalIfExists();
    SetText(PoppitTitle, iLoc::T(activity.TrainingLocTitle));
    SetText(TrainingButtonTimeLabel, iLoc::T("INSTANT"));
    SetShown(StartTrainingButton, false);
    SetShown(SpeedUpButton, true);
    // Without a foal the price shows as 0; the confirm handler looks the foal up again and then
    // just closes the popup.
    SetText(SpeedUpButtonCostLabel,
            NumberFormat::Format(foal ? PriceOf(GrowthLeft(*foal)) : 0, "N0"));
    SetText(PoppitSubtitle, iLoc::T("foalTrainSpeedupTraining"));
    SetText(PoppitAttributeLabel, iLoc::T("MAXIMUM"));
    return OpenPoppit();
  }

  switch (activity.TrainingState()) {
    // Nothing runs yet, so the full training time is shown, not a remaining one.
    case State::Unlocked:
      SetText(PoppitTitle, iLoc::T(activity.TrainingLocTitle));
      SetText(TrainingButtonTimeLabel, UITimeFormatter::GetString(activity.TrainingTimeSecs));
      SetShown(StartTrainingButton, true);
      SetShown(SpeedUpButton, false);
      SetText(PoppitSubtitle, iLoc::T("foalTrainInfo"));
      SetText(PoppitAttributeLabel, ExpectedReward(activity));
      return OpenPoppit();
    case State::Locked: {
      // The popup speaks of the activity that keeps this one waiting.
      const auto running = FoalTrainingManager::GetInProgressTrainingActivity();
      // The confirm handler also looks up the running activity, so the price shown here belongs to
      // the training that will be finished, not to the one tapped. With nothing running, the
      // tapped activity speaks for itself.
      const TrainingActivity& shown = running ? *running : activity;
      showIcon(shown);
      SetText(PoppitTitle, iLoc::T(shown.TrainingLocTitle));
      SetText(TrainingButtonTimeLabel, UITimeFormatter::GetString(shown.TimeUntilCompletion()));
      SetShown(StartTrainingButton, false);
      SetShown(SpeedUpButton, true);
      SetText(SpeedUpButtonCostLabel,
              NumberFormat::Format(PriceOf(shown.TimeUntilCompletion()), "N0"));
      SetText(PoppitSubtitle, iLoc::T("foalTrainInProgress"));
      SetText(PoppitAttributeLabel, ExpectedReward(shown));
      return OpenPoppit();
    }
    case State::InProgress:
      SetText(PoppitTitle, iLoc::T(activity.TrainingLocTitle));
      SetText(TrainingButtonTimeLabel, UITimeFormatter::GetString(activity.TimeUntilCompletion()));
      SetShown(StartTrainingButton, false);
      SetShown(SpeedUpButton, true);
      SetText(SpeedUpButtonCostLabel,
              NumberFormat::Format(PriceOf(activity.TimeUntilCompletion()), "N0"));
      SetText(PoppitSubtitle, iLoc::T("foalTrainSpeedup"));
      SetText(PoppitAttributeLabel, ExpectedReward(activity));
      return OpenPoppit();
    case State::Complete:
      // The panel is built before the claim, so it is given the foal as it stands before
      // ClaimRewards runs.
      ShowRating(activity);
      if (FoalTrainingManager::Instance) FoalTrainingManager::Instance->ClaimRewards(activity);
      return;
  }
}

void FoalHomeScreenScript::OpenPoppit() {
  SetShown(PoppitContainer, true);
  if (!Poppit) return;
  // The punch works from the present scale, so a tap during an earlier punch would otherwise start
  // from a popup that is not at its normal size.
  Poppit->SetLocalScale(1);
  Tweens::PunchScale(Poppit, {Vec3(PoppitPunch)}, PoppitPunchTime);
}

void FoalHomeScreenScript::HidePoppit() { SetShown(PoppitContainer, false); }

// The popup's actions

void FoalHomeScreenScript::OnTrainingBeginClicked() {
  if (!_curActivity) return;
  HidePoppit();
  StartRoutine(AdultCheck());
  // Only a free activity may start: one runs at a time.
  const auto foal = UserHorseManager::GetFoalIfExists();
  // The state can change while the popup is open, so it is tested again here. By now the popup is
  // closed and AdultCheck started, whether or not the training may begin.
  if (!foal || _curActivity->TrainingState() != State::Unlocked) return;
  FoalTrainingManager::Instance->BeginTrainingActivity(*_curActivity);
  // Comes after the begin, so that the remaining time is asked of an activity that has been
  // started.
  CheckForTargetedOffer(*_curActivity);
  AudioManager::ButtonSound();
  foal->SetTotalTrainingSessions(foal->totalTrainingSessions() + 1);
}

// Shows the offer if two things hold: the premium balance does not cover finishing this training
// now, and the latest offer was for a tier below the current region. With a price of 30, a balance
// of 20 and region 3, a latest tier of 2 shows it and 3 does not.
void FoalHomeScreenScript::CheckForTargetedOffer(const TrainingActivity& activity) {
  if (!UserDataManager::Instance || !ScreenManager::Instance) return;
  const User& player = *UserDataManager::Instance->userData;
  if (player.premium() < PriceOf(activity.TimeUntilCompletion()) &&
      player.latestTargetedOfferTier() < CurrentRegion()) {
    ScreenManager::Instance->ShowTargetedOfferScreen();
  }
}

void FoalHomeScreenScript::OnTrainingSpeedupClicked() {
  if (!ScreenManager::Instance) return;
  // Nothing is paid yet; the YES button calls the confirm handler on this object by name.
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("foalTrainSpeedupConfirm"),
      PopupButton("YES", GetObject(), "OnTrainingSpeedupAttemptConfirmed"));
}

// Pays premium currency to finish either the foal's growing or the running training. Both branches
// compare the balance with the price before they change anything, so a player who is short sees
// the popup about horseshoes and keeps balance and training as they were. Otherwise the work is
// marked done, the price deducted and the HUD refreshed.
void FoalHomeScreenScript::OnTrainingSpeedupAttemptConfirmed() {
  if (!_curActivity || !FoalTrainingManager::Instance || !ResourceManager::Instance) return;
  FoalTrainingManager& trainer = *FoalTrainingManager::Instance;
  ResourceManager& wallet = *ResourceManager::Instance;
  const int balance = UserDataManager::Instance->userData->premium();

  if (_curActivity->TrainingId == InstantActivity) {
    const auto foal = UserHorseManager::GetFoalIfExists();
    if (!foal) return HidePoppit();
    const int price = PriceOf(GrowthLeft(*foal));
    if (balance < price) {
      return wallet.CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                      "foalTrainNeedHorseshoes");
    }
    AudioManager::ButtonSound();
    // A local owner keeps the activity alive even if something set off by the calls below replaces
    // _curActivity.
    const std::shared_ptr<TrainingActivity> activity = _curActivity;
    trainer.MarkActivityCompleted(*activity);
    trainer.InstantFinish(*activity);
    wallet.DeductPremium(price, ResourceManager::Category::FoalTraining, activity->TrainingId);
    HUDScript::UpdateBalances();
    return HidePoppit();
  }

  // The tapped activity may be a locked one, so the training to finish is looked up instead. It
  // can also have ended while the confirmation was open, and then there is nothing to pay for.
  const auto running = FoalTrainingManager::GetInProgressTrainingActivity();
  if (!running) {
    Logger::Error("Trying to confirm completion of activity that is not in progress!");
    return;
  }
  // Worked out again from the time left now, so it can differ from the price that the popup
  // showed.
  const int price = PriceOf(running->TimeUntilCompletion());
  if (balance < price) {
    return wallet.CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                    "foalTrainNeedHorseshoes");
  }
  AudioManager::ButtonSound();
  trainer.MarkActivityCompleted(*running);
  wallet.DeductPremium(price, ResourceManager::Category::FoalTraining, running->TrainingId);
  HUDScript::UpdateBalances();
  HidePoppit();
}

void FoalHomeScreenScript::OnPoppitScrimClicked() {
  HidePoppit();
  StartRoutine(AdultCheck());
}

// Whether the foal is ready, and the growth bar while it is not

void FoalHomeScreenScript::CheckIfReadyForAdult() { StartRoutine(AdultCheck()); }

// Decides what the screen shows. Several of these may overlap: each sets the same widgets from the
// foal's state, and _isCountingDown keeps a second Countdown from being started.
Routine FoalHomeScreenScript::AdultCheck() {
  _curfoal = UserHorseManager::GetFoalIfExists();
  // The wait lets changes from the same frame land before the foal is judged. After a completed
  // training, for example, ShowRating starts this routine and ClaimRewards is called just
  // afterwards.
  co_await EndOfFrame();
  co_await EndOfFrame();
  if (!_curfoal) co_return;
  const bool ready = IsReady(*_curfoal);
  for (const Ref<TrainingButton>& button : TrainingButtons) {
    // A button without an activity stays hidden.
    const bool known = button && FoalTrainingManager::GetActivityFromId(button->Id);
    if (button) button->GetObject().SetActive(!ready && known);
  }
  SetShown(InfoPanel, !ready);
  SetShown(FinalizeButton, ready);
  if (ready) {
    // A foal trained to its maxima is ready before its adult date: the countdown has nothing left
    // to tell.
    _isCountingDown = false;
    SetText(TimeRemainingLeftLabel, "");
    SetText(TimeRemainingRightLabel, "");
    SetShown(TimerBarContainer, false);
  } else if (!_isCountingDown) {
    // Set before the routine starts, so that another AdultCheck finds it set and leaves the
    // running countdown alone.
    _isCountingDown = true;
    StartRoutine(Countdown());
  }
}

// Refreshes the growth bar at each step until the foal is gone, has no adult date or has passed
// it, or until AdultCheck clears the flag. Every way out of the loop runs through the lines below
// it, which empty the time labels, hide the bar and let AdultCheck decide what comes next.
Routine FoalHomeScreenScript::Countdown() {
  const std::shared_ptr<Horse> first = UserHorseManager::GetFoalIfExists();
  // The birth date is read once, but the adult date again at each step, because a watched video
  // can bring it nearer.
  const std::optional<DateTime> born = first ? first->bornDate() : std::nullopt;
  SetShown(TimerBarContainer, false);
  const bool adsOn = AdSpeedupButton && AdSpeedupButton->IsActive();
  while (_isCountingDown) {
    const std::shared_ptr<Horse> foal = UserHorseManager::GetFoalIfExists();
    if (!foal || !foal->adultDate()) {
      _isCountingDown = false;
      break;
    }
    SetShown(TimerBarContainer, true);
    const TimeSpan left = GrowthLeft(*foal);
    // Without a birth date the whole span is zero, and the second half then begins only when the
    // adult date has passed.
    const TimeSpan total = *foal->adultDate() - born.value_or(*foal->adultDate());
    const auto maximums = foal->maxAttributes();
    // The points still to earn are the sum of the maxima less the sum of the present values:
    // maxima of 100, 100 and 120 against 80, 90 and 100 leave 50. A negative rest is shown as 0.
    const float points = std::reduce(maximums.begin(), maximums.end()) -
                         std::reduce(foal->attributes().begin(), foal->attributes().end());
    const LocalizedString time =
        iLoc::T("lblReadyToRaceInTime", {"time", UITimeFormatter::GetLongerString(left)});
    const LocalizedString toEarn = iLoc::T(
        "lblTrainingFromMax", {"points", NumberFormat::Format(std::max(points, 0.0f), "#,##0")});
    // In the first half of the growth the texts stand on the right, in the second on the left, and
    // the opposite labels are emptied so that one side speaks at a time. Of 48 hours, 23 left is
    // past halfway and 24 is not.
    const bool pastHalfway = left.TotalSeconds() < total.TotalSeconds() / 2;
    SetText(pastHalfway ? TimeRemainingLeftLabel : TimeRemainingRightLabel, time);
    SetText(pastHalfway ? MaxPointsLabel : MaxPointsLabelRight, toEarn);
    SetText(pastHalfway ? TimeRemainingRightLabel : TimeRemainingLeftLabel, "");
    SetText(pastHalfway ? MaxPointsLabelRight : MaxPointsLabel, "");
    if (adsOn) WDUtils::SetLocalPosX(AdSpeedupButton, pastHalfway ? -AdButtonX : AdButtonX);

    if (TimeRemainingStatusIcon && LeftMostPoint && RightMostPoint) {
      // The call needs a place for this value, but the icon uses just the returned share: 0.25
      // puts it a quarter of the way from the left point to the right one.
      double timeTilAdult = 0;
      const auto progress =
          static_cast<float>(FoalManager::GetPercentageTilAdulthood(timeTilAdult));
      TimeRemainingStatusIcon->SetLocalPosition(
          {WDUtils::MapRange(progress, 0, 1, LeftMostPoint->LocalPosition().x,
                             RightMostPoint->LocalPosition().x, true),
           0, 0});
    }
    // Tested after the texts are written, but the time labels are emptied below without another
    // wait, so a negative time does not stay on the screen.
    if (left.TotalSeconds() < 0) {
      _isCountingDown = false;
      break;
    }
    // AdultCheck may clear the flag during this wait; the loop notices when the wait is over, up
    // to one step later.
    co_await Seconds(CountdownStep);
  }
  SetText(TimeRemainingLeftLabel, "");
  SetText(TimeRemainingRightLabel, "");
  SetShown(TimerBarContainer, false);
  StartRoutine(AdultCheck());
}

// Claiming, and what the trainings tell

void FoalHomeScreenScript::ShowRating(const TrainingActivity& activity) {
  const auto foal = UserHorseManager::GetFoalIfExists();
  const Ref<Object> prefab =
      WDCore::AssetLoader::Load<Object>(std::string(HorseRatingComponent::PrefabPath));
  if (!foal || !prefab) return;
  // Created at the leftmost point and zeroed there, then handed to the screen's own object, so the
  // point gives the panel its place without remaining its parent.
  const Ref<Object> panel = Instantiate(prefab, LeftMostPoint ? LeftMostPoint : GetObject());
  WDUtils::ResetToZero(panel);
  panel->SetParent(GetObject(), true);
  if (const Ref<HorseRatingComponent> rating = panel->Get<HorseRatingComponent>()) {
    // An activity without rewards passes an empty set, so the panel is still filled in.
    rating->Init(*foal, activity.TrainingRewards.value_or(TrainingActivity::Rewards{}));
  }
  StartRoutine(AdultCheck());
}

void FoalHomeScreenScript::OnTrainingFinished(TrainingActivity& /*activity*/) {
  // A training can finish while its popup is open, and the time and price shown there would then
  // be out of date.
  HidePoppit();
  StartRoutine(AdultCheck());
}

void FoalHomeScreenScript::OnTrainingClaimed(TrainingActivity& activity) {
  HidePoppit();
  StartRoutine(AdultCheck());
  // Other activities are done at this point. The magazine's claim goes on to a popup that does not
  // allow closing, so the way forward is its OKAY button, which calls OnGoToMagazine.
  if (activity.TrainingId != MagazineActivity || !ScreenManager::Instance) return;
  ScreenManager::Instance->CreateFTUEPopup(LocalizationKey("lblSpecialOffer"),
                                           LocalizationKey("lblMagazineCover"),
                                           PopupButton("OKAY", GetObject(), "OnGoToMagazine"),
                                           /*allowClose=*/false);
}

void FoalHomeScreenScript::OnGoToMagazine() {
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAGAZINECOVER, NoSlide, true, {},
                                               true);
}

void FoalHomeScreenScript::OnFinalizeSelect() {
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_FOALREADYTORACE, NoSlide, true, {},
                                               true);
}

// A rewarded video brings the foal an hour nearer to growing up.
void FoalHomeScreenScript::OnAdWatchPressed() {
  if (!AdManager::Instance) return;
  const ResourceList rewards{{{ResourceType::Item, std::string(AdReward), 1}}};
  // The callback comes when the video is over and captures nothing of this screen. It looks up the
  // foal and the managers again, so it does not depend on the screen still being there.
  AdManager::Instance->ShowVideoAd(
      [](bool watched) {
        // A video that was not watched to the end changes nothing and shows no message.
        if (!watched) return;
        const auto foal = UserHorseManager::GetFoalIfExists();
        if (foal && FoalTrainingManager::Instance) {
          // The running Countdown reads the adult date at each step, so it picks up the change
          // without being told.
          FoalTrainingManager::Instance->ReduceAdultTime(*foal, AdSecondsReduced);
        }
        if (ScreenManager::Instance) {
          ScreenManager::Instance->CreateMiniPopup(iLoc::T("foalTimeReducedOneHour"),
                                                   PopupButton("OKAY"));
        }
      },
      rewards, std::string(AdLocation));
}
