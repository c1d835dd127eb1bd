/*
 * Slides the menu's parts in on a timetable, and slides them out again before most changes of
 * screen. The input lock ties this together: Start sets it, UnlockInput is scheduled with each
 * arrival, and a departure sets it anew. A change that was asked for may not happen, so after
 * asking, the code checks whether the menu is still the current screen and puts back what the
 * departure altered. On opening, the menu also raises the popups that are due, where BOOT_PROMPT
 * keeps the offers from piling up, and it may start a loop that alternates the event button with
 * the in-house one.
 */
#include "game/ui/screens/MainMenuScreenScript.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"
#include "game/career/leaderboards/SeasonCompetitionButton.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/Horse.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/economy/dailybonus/DailyBonusDay.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/device/WDScreenshotMaker.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/foals/FoalManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/popups/WDPopupBase.h"
#include "platform/Platform.h"

namespace {

using Background = BackgroundManager::Backgrounds;

// Counted from the moment the arrivals are started. At 0.7 s the bottom buttons are on their way,
// while the side and event buttons, at 1.1 and 1.2 s, have yet to start.
constexpr float UnlockDelay = 0.7f;
// The clicked button has this long for its punch before anything slides. With LeaveDelay after it,
// the next screen is asked for about 0.4 s after the click.
constexpr float SlideOutPause = 0.1f;
constexpr float LeaveDelay = 0.3f;
constexpr float ReturnDelay = 0.1f;
constexpr Vec3 EventPunch{0.1f};

// When each part arrives after the screen has started.
constexpr float BottomBackingDelay = 0.1f;
constexpr float StableDelay = 0.3f;
constexpr float WheelDelay = 0.4f;
constexpr float PlayDelay = 0.5f;
constexpr float LogoDelay = 0.7f;
constexpr float SideButtonsDelay = 1.1f;
constexpr float CompetitionDelay = 1.2f;
constexpr float EventDelay = 1.2f;

// One turn of the swap takes 11 s: this wait, then half a second to fade out and half a second to
// fade in.
constexpr float EventSwapInterval = 10;
constexpr float EventSwapFade = 0.5f;
constexpr int EventSwapFtuePhase = 3;

// Updates are counted from this build on; a lower number is a development build.
constexpr int FirstCountedBuild = 2;
// Race season's entry: the first region's second major, or the second region.
constexpr int FirstRegion = 1;
constexpr int SecondRegion = 2;

Wendrel::Logger logger("MainMenuScreenScript");

ScreenManager& Manager() { return *ScreenManager::Instance; }

std::string DeploymentLink(std::string_view key) {
  return platform::Current().Deployment().Text(key);
}

// An empty address opens nothing, so a deployment that gives no text for the key turns the button
// into a harmless press.
void OpenLink(std::string_view key) {
  const std::string url = DeploymentLink(key);
  if (!url.empty()) platform::Current().Device().OpenUrl(url);
}

void SetAlpha(const Ref<Object>& object, float alpha) {
  if (const Ref<Widget> widget = object->Get<Widget>()) widget->SetAlpha(alpha);
}

// An object without a widget gets an empty tween, and the swap goes on with its usual timing.
Tween Fade(const Ref<Object>& object, float alpha) {
  const Ref<Widget> widget = object->Get<Widget>();
  return widget ? Tweens::Fade(widget, alpha, EventSwapFade) : Tween();
}

}  // namespace

COMPONENT(MainMenuScreenScript) {
  FIELDS(BottomBacking, BtnSpecials, BtnOptions, BtnPlay, BtnLiveEvent, Logo, BtnFacebook,
         BtnAskFriends, BtnFreeHorseshoes, BtnInhouseAd);
  schema.Field("inhouseImage", &MainMenuScreenScript::inhouseImage);
  FIELDS(ProgressLabel, MainContainer, BtnShare, BtnSeasonCompetition, SpecialFlowerGraphics);
  // Popup buttons and delayed calls name some of these as text, such as "KillTheApp",
  // "GoToAppStore" and "UnlockInput". Renaming a method means changing those strings too, which
  // the compiler does not check.
  HANDLERS(OnPlayButtonClicked, OnWheelButtonClicked, OnStableButtonClicked, OnNewPlayButtonClicked,
           OnLiveEventButtonClicked, OnCreateRaceSeasonHorse, OnOptionsButtonClicked, OnLogoClicked,
           OnNewsButtonClicked, OnFreeHorseshoesClicked, OnInhouseButtonClicked,
           OnShareButtonClicked, OnFoalPoppitTap, OnMotdChosen, OnBarnTap, LockInput, UnlockInput,
           GoToAppStore, GoToAppStoreForced, KillTheApp);
}

// Life

void MainMenuScreenScript::Awake() {
  MainContainer->SetActive(true);
  UserDataManager::Instance->userData->RefreshSpecialRaceTime();
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableLastCamera();
  Manager().ShowEngineTexture();
}

void MainMenuScreenScript::Start() {
  if (WDRuntime::Instance && WDRuntime::Instance->PurchaseBehaviour) {
    // Read before the buttons are brought in, because it chooses between the free horseshoes
    // button and the Facebook pair. DoSlideOut follows the same flag, so the set that came in is
    // the set that leaves.
    _showFreeHorseshoes = WDRuntime::Instance->PurchaseBehaviour->show_free_horseshoes_button;
  }
  for (const Ref<Sprite>& flowers : SpecialFlowerGraphics) {
    flowers->SetSprite(TimedSeasonManager::GetCurrentSpriteNameForSeason(0));
  }
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  // All three are switched off first, whichever set is wanted; BringButtonsIn then starts the
  // transitions of one set.
  for (const Ref<Object>& side : {BtnFreeHorseshoes, BtnFacebook, BtnAskFriends}) {
    side->SetActive(false);
  }
  // Clicks that go through SlideOut are dropped from here until the unlocking that BringButtonsIn
  // schedules.
  _isInputLocked = true;
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->DisableBackButton();
  }
  Manager().SetBackgroundVisibility(false, Background::NORMAL);
  for (const Ref<Object>& part : {BottomBacking, BtnSpecials, BtnOptions, BtnPlay, BtnShare,
                                  BtnSeasonCompetition, BtnLiveEvent, BtnInhouseAd, Logo}) {
    part->SetActive(false);
  }

  BringButtonsIn(/*isReturning=*/false);
  RunBootPopupChecks();
  DailyBonusDay::OpenIfDue();
  FoalManager::ShowFoalPoppitIfExists();

  // With 3 of 12 items unlocked the label would read "3/12".
  int unlocked = 0;
  for (const AwardItem item : AwardItemManager::AllItems) {
    unlocked += AwardItemManager::IsAwardItemUnlocked(item) ? 1 : 0;
  }
  ProgressLabel->SetText(fmt::format("{}/{}", unlocked, AwardItemManager::AllItems.size()));
}

void MainMenuScreenScript::Update() {
  // The key is tested first, so the search through the scene for open popups runs only in a frame
  // in which Back was released.
  if (!Input::KeyWentUp(Key::Back) || !IsQuitQuestionWanted()) return;
  Manager().CreatePopup(iLoc::T("CONFIRMATION"), iLoc::T("lblExitConfirmation"), true,
                        PopupButton("YES", this, "KillTheApp"), PopupButton("NO THANKS"));
}

// A popup that the same key has just closed is still there until the end of the frame, so it
// counts as open whichever of the two looked at the key first.
bool MainMenuScreenScript::IsQuitQuestionWanted() const {
  return !Manager().IsPopupActive && FindComponents<WDPopupBase>().empty();
}

// It brings the buttons in from the edges nearest to them. Coming back after a change
// that did not happen, the strip along the bottom has stayed.
void MainMenuScreenScript::BringButtonsIn(bool isReturning) {
  // On a return there is no strip to wait for, so everything moves up by its 0.1 s: the play
  // button starts after 0.4 s instead of 0.5 s.
  const float skip = isReturning ? BottomBackingDelay : 0;
  if (!isReturning) {
    StartRoutine(Manager().CustomTransitionUpFromBottom(BottomBacking, BottomBackingDelay));
  }
  StartRoutine(Manager().CustomTransitionUpFromBottom(BtnSpecials, StableDelay - skip));
  StartRoutine(Manager().CustomTransitionUpFromBottom(BtnOptions, WheelDelay - skip));
  StartRoutine(Manager().CustomTransitionUpFromBottom(BtnPlay, PlayDelay - skip));
  StartRoutine(Manager().CustomTransitionLeftFromRight(Logo, LogoDelay - skip));
  StartRoutine(
      Manager().CustomTransitionRightFromLeft(BtnSeasonCompetition, CompetitionDelay - skip));
  if (_showFreeHorseshoes) {
    StartRoutine(
        Manager().CustomTransitionRightFromLeft(BtnFreeHorseshoes, SideButtonsDelay - skip));
  } else {
    StartRoutine(Manager().CustomTransitionRightFromLeft(BtnFacebook, SideButtonsDelay - skip));
    StartRoutine(Manager().CustomTransitionRightFromLeft(BtnAskFriends, SideButtonsDelay - skip));
  }
  const bool isSeasonActive = TimedSeasonManager::IsSeasonActive();
  // After a swap the in-house button may be the one on show. The event button then stays away, or
  // both would be up together.
  if (isSeasonActive && !BtnInhouseAd->IsActive()) {
    StartRoutine(Manager().CustomTransitionLeftFromRight(BtnLiveEvent, EventDelay - skip));
  }
  // The unlocking is needed on a return as well, since the departure has left the lock set.
  CallLater(UnlockDelay, "UnlockInput");
  // The swap loop runs on through a failed departure. Starting it again on each return would set
  // several loops fading the same two buttons.
  if (isReturning) return;
  // Without an address the in-house button would lead nowhere, so the event button stays.
  const bool hasInhouseProduct = !DeploymentLink(InhouseProductKey).empty();
  // These conditions are looked at once, on the first arrival; a season that starts later does not
  // start the loop.
  if (isSeasonActive && hasInhouseProduct &&
      UserDataManager::Instance->userData->ftuePhaseIndex() >= EventSwapFtuePhase) {
    StartRoutine(SwapEventButtons());
  }
}

// The flag says that the in-house button is the one to show, and so it starts out wrong: the
// first swap brings the event button in afresh, and only the second shows the in-house one.
Routine MainMenuScreenScript::SwapEventButtons() {
  // Traced from the start: at 10 s the in-house button is faded, at 10.5 s the event button comes
  // in, and the turn ends at 11 s. The next turn begins at 21 s and switches the in-house button
  // on at 21.5 s. The loop has no exit of its own.
  for (bool isInhouseShown = true;; isInhouseShown = !isInhouseShown) {
    co_await Seconds(EventSwapInterval);
    const Ref<Object> leaving = isInhouseShown ? BtnInhouseAd : BtnLiveEvent;
    const Ref<Object> coming = isInhouseShown ? BtnLiveEvent : BtnInhouseAd;
    Fade(leaving, 0);
    co_await Seconds(EventSwapFade);
    leaving->SetActive(false);
    coming->SetActive(true);
    // Set in the same step as the activation, with no wait between them, so the button does not
    // flash at full strength before its fade.
    SetAlpha(coming, 0);
    Fade(coming, 1);
    co_await Seconds(EventSwapFade);
  }
}

// The questions of the start of a run. An update that is due asks alone, and again at each
// opening until it is made.
void MainMenuScreenScript::RunBootPopupChecks() {
  Helpers* helpers = Helpers::instance.Get();
  // Nothing is asked before the tutorial is done, or once an offer has cleared BOOT_PROMPT. The
  // update question and the season notice leave the flag as it is.
  if (!FTUEManager::IsFtueDone() || !helpers || !helpers->BOOT_PROMPT) return;

  const WDRuntimeVars defaults;
  // Without a runtime the built-in values are used. The reference may point at `defaults`, which
  // therefore has to live as long as it does.
  const WDRuntimeVars& variables = WDRuntime::Instance ? WDRuntime::Instance->Variables : defaults;
  const std::string build = Corvessa::NativeUtils::GetAppBuildNumber();
  if (IsUpdateAvailable(build, variables.latestAndroidVersion)) {
    logger.Warning(fmt::format("Android upgrade is available because client {} vs server {}", build,
                               variables.latestAndroidVersion));
    // A forced update cannot be closed, and its button also asks the game to quit after the store
    // page.
    const bool isForced = variables.forceUpgradeAndroidVersion;
    Manager().CreateFTUEPopup(
        "newUpdateTitle", "newUpdateDetails",
        PopupButton("GET IT NOW", this, isForced ? "GoToAppStoreForced" : "GoToAppStore"),
        /*allowClose=*/!isForced);
    return;
  }

  if (WDBundleManager::Instance && helpers->BOOT_PROMPT) {
    for (const auto& bundle : WDBundleManager::Instance->GetMyActiveBundles()) {
      // The loop only finds out whether a bundle with this tag exists. The first one is enough,
      // and the break keeps a second from raising the popup again.
      if (!bundle->HasTag(WDStoreItemTag::interstitial)) continue;
      helpers->BOOT_PROMPT = false;
      Manager().ShowInterstitialPopup();
      break;
    }
  }

  User& user = *UserDataManager::Instance->userData;
  const TimedSeasonManager::Status status = TimedSeasonManager::GetSeasonStatus();
  const bool hasSeasonEnded = status == TimedSeasonManager::Status::COMPLETED ||
                              status == TimedSeasonManager::Status::EXPIRED;
  // Marked as seen before the popup is made, so the notice does not return at the next opening
  // while the mark stands. It does not use up BOOT_PROMPT, so the offer below can still follow.
  if (hasSeasonEnded && !user.hasSeenRaceSeasonCompletePopup()) {
    user.SetHasSeenRaceSeasonCompletePopup(true);
    Manager().CreateFTUEPopup("raceSeasonCompleteTitle", "raceSeasonCompleteBody",
                              PopupButton("OKAY"), /*allowClose=*/false);
  }

  // The flag is tested again because the interstitial above may have cleared it; the timed offer
  // then waits.
  if (user.specialRaceOfferSecondsRemaining() > 0 && helpers->BOOT_PROMPT) {
    helpers->BOOT_PROMPT = false;
    Manager().ShowTimedSpecialOfferScreen();
  }
}

// With a latest build of 7, build 5 is told to update, but 7 is not, and neither is development
// build 1. A build number that does not parse counts as up to date, so the player is not bothered.
bool MainMenuScreenScript::IsUpdateAvailable(std::string_view buildNumber, int latestBuild) {
  const std::optional<int> build = Helpers::TryParseInt(buildNumber);
  return build && *build >= FirstCountedBuild && *build < latestBuild;
}

// Leaving

void MainMenuScreenScript::SlideOut(const Ref<Object>& clicked, const Ref<Object>& other1,
                                    const Ref<Object>& other2, std::function<void()> continuation) {
  // While the lock is set the click is dropped along with its continuation, so no change of screen
  // is queued for later.
  if (_isInputLocked) return;
  StartRoutine(DoSlideOut(clicked, other1, other2, std::move(continuation)));
}

// The arguments are taken by value because the routine goes on after SlideOut has returned;
// references to the caller's objects could dangle after the first wait.
Routine MainMenuScreenScript::DoSlideOut(Ref<Object> clicked, Ref<Object> other1,
                                         Ref<Object> other2, std::function<void()> continuation) {
  FoalManager::HideFoalPoppit();
  // Set before the first wait, so a second button pressed during the slide cannot start another
  // departure.
  _isInputLocked = true;
  UIUtils::PunchScale(clicked);
  co_await Seconds(SlideOutPause);
  ScreenManager& manager = Manager();
  for (const Ref<Object>& button : {other1, other2, clicked})
    manager.CustomTransitionItemDown(button);
  manager.CustomTransitionItemRight(Logo);
  manager.CustomTransitionItemRight(BtnShare);
  manager.CustomTransitionItemLeft(BtnSeasonCompetition);
  if (_showFreeHorseshoes) {
    manager.CustomTransitionItemLeft(BtnFreeHorseshoes);
  } else {
    manager.CustomTransitionItemLeft(BtnFacebook);
    manager.CustomTransitionItemLeft(BtnAskFriends);
  }
  if (TimedSeasonManager::IsSeasonActive()) manager.CustomTransitionItemRight(BtnLiveEvent);
  co_await Seconds(LeaveDelay);
  // The continuation has to ask for the new screen before it returns, because the check right
  // after it takes a menu that is still current, with no transition running, as a change that
  // failed.
  continuation();
  ComeBackIfStillHere();
}

// A change of screen that has not begun by now will not happen. The 2D backdrop that was shown for
// the next screen goes again, as does the back button that the change has shown.
bool MainMenuScreenScript::HasStayedAfterLeaving() {
  // The screen manager's name for the current screen is compared with this object's name, so the
  // two have to agree. A running transition counts as having left, even while the menu is still
  // current.
  const ScreenManager& manager = Manager();
  if (manager.GetCurrentScreenName() != GetObject().Name() || manager.IsTransitionActive())
    return false;
  // More than a question: a true answer has also hidden the backdrop and the back button. Some
  // handlers call it for that alone and ignore the result.
  Manager().SetBackgroundVisibility(false, Background::NORMAL);
  if (HUDScript::Instance) HUDScript::Instance->DisableBackButton();
  return true;
}

// The buttons come back once they are out of the way.
void MainMenuScreenScript::ComeBackIfStillHere() {
  if (!HasStayedAfterLeaving()) return;
  // The lock holds through this pause. Clicks count again 0.8 s from here, after 0.1 s of waiting
  // and the 0.7 s of UnlockDelay.
  CallLater(ReturnDelay, [this] {
    BringButtonsIn(/*isReturning=*/true);
    FoalManager::ShowFoalPoppitIfExists();
  });
}

// Handlers

void MainMenuScreenScript::OnPlayButtonClicked() {
  AudioManager::ButtonSound();
  // The button named first is the one that gets the punch; the other two only slide.
  SlideOut(BtnPlay, BtnOptions, BtnSpecials, [] {
    // The backdrop goes up before the map is asked for. If the map does not come,
    // HasStayedAfterLeaving takes it down again.
    Manager().SetBackgroundVisibility(true, Background::NORMAL);
    Manager().InitializeNewScreen(Screens::SCREEN_MAP(), ScreenTweens::NONE);
  });
}

void MainMenuScreenScript::OnWheelButtonClicked(Ref<Object> /*btn*/) {
  AudioManager::ButtonSound();
  SlideOut(BtnOptions, BtnPlay, BtnSpecials, [] {
    Manager().InitializeNewScreen(Screens::SCREEN_WHEELSPIN, ScreenTweens::TWEEN_UP);
  });
}

void MainMenuScreenScript::OnStableButtonClicked() {
  AudioManager::ButtonSound();
  SlideOut(BtnSpecials, BtnOptions, BtnPlay,
           [] { Manager().InitializeNewScreen(Screens::SCREEN_MYSTABLE, ScreenTweens::TWEEN_UP); });
}

void MainMenuScreenScript::OnNewPlayButtonClicked(Ref<Object> btn) {
  AudioManager::ButtonSound();
  const Ref<SeasonCompetitionButton> competition =
      btn ? btn->Get<SeasonCompetitionButton>() : nullptr;
  // A missing button, or one without the competition component, leads straight to the leaders.
  // Otherwise the component receives that step as a callback.
  if (!competition) return OpenSeasonLeaders();
  competition->OnButtonPressed({this, [this] { OpenSeasonLeaders(); }});
}

void MainMenuScreenScript::OpenSeasonLeaders() {
  SlideOut(BtnSeasonCompetition, BtnPlay, BtnSpecials, [] {
    Manager().SetBackgroundVisibility(true, Background::NORMAL);
    Manager().InitializeNewScreen(Screens::SCREEN_ONLINE_STAKES_LEADERBOARD,
                                  ScreenTweens::TWEEN_UP);
  });
}

void MainMenuScreenScript::OnLiveEventButtonClicked() {
  AudioManager::ButtonSound();
  const std::shared_ptr<RegionDataManager>& regions = RegionDataManager::Instance;
  // Either condition is enough. With a mission index of 1 in the first region and the second still
  // locked, the player is told that it is too early; index 2 opens the event. Without region data
  // it counts as closed.
  const bool isOpen = regions && (regions->GetCurrentMajorMissionIndex(FirstRegion) > 1 ||
                                  !regions->GetIsRegionLocked(SecondRegion));
  if (!isOpen) {
    UIUtils::PunchScale(BtnLiveEvent, EventPunch);
    Manager().CreateFTUEPopup("lblNotReadyForLiveEventTitle", "lblNotReadyForLiveEventBody",
                              PopupButton("OKAY!"), false, false);
    return;
  }
  const auto horse = UserHorseManager::GetHorseByTier(RegionDataManager::SPECIAL_REGIONS[0]);
  // A grown horse enters the event, through a callback handed to the punch. A younger one leads to
  // the popup below, and with no horse the punch is all that happens.
  if (horse && horse->lifeStage() == Horse::LifeStage::ADULT) {
    UIUtils::PunchScale(BtnLiveEvent, EventPunch, UIUtils::PunchTime, this,
                        [this] { EnterLiveEvent(); });
    return;
  }
  UIUtils::PunchScale(BtnLiveEvent, EventPunch);
  if (!horse) return;
  Manager().CreateFTUEPopup("lblRaceSeasonNewHorseTitle", "lblRaceSeasonNewHorseBody",
                            PopupButton("OKAY!", this, "OnCreateRaceSeasonHorse"), false, false);
}

void MainMenuScreenScript::EnterLiveEvent() {
  Manager().SetBackgroundVisibility(true, Background::WINNERS_CIRCLE);
  Manager().InitializeNewScreen(Screens::SCREEN_LIVE_EVENT, ScreenTweens::NONE);
  // The buttons have not slid out on this way, so the foal popup is the only part to hide by hand,
  // and to show again if the menu stays.
  FoalManager::HideFoalPoppit();
  if (HasStayedAfterLeaving()) FoalManager::ShowFoalPoppitIfExists();
}

void MainMenuScreenScript::OnCreateRaceSeasonHorse() {
  // The same tier by which OnLiveEventButtonClicked looked up the horse, made active before the
  // breeding screen is asked for.
  UserHorseManager::SetActiveTier(RegionDataManager::SPECIAL_REGIONS[0]);
  Manager().SetBackgroundVisibility(true, Background::NORMAL);
  Manager().InitializeNewScreen(Screens::SCREEN_HORSEBREEDING, ScreenTweens::NONE,
                                /*useDefaultTransitionOut=*/false,
                                {{"isRaceSeasonHorseSelect", true}});
  HasStayedAfterLeaving();
}

void MainMenuScreenScript::OnOptionsButtonClicked() {
  AudioManager::ButtonSound();
  Manager().InitializeNewScreen(Screens::SCREEN_OPTIONS, ScreenTweens::TWEEN_UP,
                                /*useDefaultTransitionOut=*/false);
  // Called for its effects: the buttons have not moved here, so only the backdrop and the back
  // button need putting back.
  HasStayedAfterLeaving();
}

void MainMenuScreenScript::OnLogoClicked() {
  if (AudioManager::instance) AudioManager::instance->PlayNeighSnort();
  Manager().InitializeNewScreen(Screens::SCREEN_CREDITS, ScreenTweens::TWEEN_UP);
  HasStayedAfterLeaving();
}

void MainMenuScreenScript::OnNewsButtonClicked() {
  AudioManager::ButtonSound();
  Manager().ShowBuyPremiumScreen();
}

void MainMenuScreenScript::OnFreeHorseshoesClicked() {
  AudioManager::ButtonSound();
  Manager().ShowFreeHorseshoesScreen();
}

void MainMenuScreenScript::OnInhouseButtonClicked() {
  AudioManager::ButtonSound();
  OpenLink(InhouseProductKey);
}

void MainMenuScreenScript::OnShareButtonClicked() {
  AudioManager::ButtonSound();
  if (!WDScreenshotMaker::Instance || !WDNativeUtils::Instance) return;
  const std::string link = DeploymentLink(ShareLinkKey);
  // Without a link the text goes out alone, with no trailing space.
  const std::string text =
      iLoc::T("lblShareGameText").ToString() + (link.empty() ? "" : " " + link);
  // The text is copied into the callback, which may run after this method has returned. For the
  // same reason the native utilities are tested a second time inside it.
  WDScreenshotMaker::Instance->GetScreenshot(this, [text](std::shared_ptr<const Image> picture) {
    if (WDNativeUtils::Instance) WDNativeUtils::Instance->ShareMedia(text, picture);
  });
}

void MainMenuScreenScript::OnFoalPoppitTap(Ref<Object> btn) {
  if (_isInputLocked) return;
  // This way does not pass through SlideOut, so it keeps the lock itself: a second tap during the
  // punch is dropped.
  _isInputLocked = true;
  AudioManager::ButtonSound();
  if (btn) UIUtils::PunchScale(btn);
  CallLater(UIUtils::PunchTime, [this] {
    FoalManager::GoToFoalTraining();
    // The buttons are still in place, so it is enough to release the lock; no new arrival is
    // scheduled that would do it.
    if (HasStayedAfterLeaving()) _isInputLocked = false;
  });
}

void MainMenuScreenScript::OnMotdChosen() {
  Manager().InitializeNewScreen(Screens::SCREEN_HORSEAPPEARANCE, ScreenTweens::TWEEN_UP);
  HasStayedAfterLeaving();
}

void MainMenuScreenScript::OnBarnTap() { logger.Debug("OnBarnTap()"); }

void MainMenuScreenScript::GoToAppStore() { OpenLink(StorePageKey); }

void MainMenuScreenScript::GoToAppStoreForced() {
  // The store page is requested before the quit, while the game is still running.
  GoToAppStore();
  World::Current().RequestQuit();
}

void MainMenuScreenScript::KillTheApp() {
  logger.Debug("Killing the app!");
  // Reached by name from the YES button of the question that Update raises.
  World::Current().RequestQuit();
}
