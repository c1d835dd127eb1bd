/*
 * Runs the full screens from start-up onwards, one change at a time. A request to
 * InitializeNewScreen starts the ChangeScreen routine or joins a queue; the routine sends the old
 * screen off, places the new one and sets a timer that ends in OnScreenLoadComplete, from where
 * OpenNextScreen takes the next request. These steps share the current name, the last name and the
 * transition flag. RouteStartUp finds the parent objects before it chooses the first screen, since
 * screens are placed under ScreenParent. Forced screens and plain links enter by the same request.
 */
#include "game/ui/ScreenManager.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Helpers.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/AssetBundles.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/assets/WDSceneManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/race/track/EnvironmentEffectsManager.h"
#include "game/stable/foals/FoalManager.h"
#include "game/ui/WDCameraFade.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/screens/LoadingScreenScript.h"
#include "platform/Platform.h"

namespace {

// RouteStartUp looks 25 times with a wait of 0.1 s between looks, so it gives up after 24 waits,
// about 2.4 s.
constexpr int ScreenParentTries = 25;
constexpr float ScreenParentWait = 0.1f;
constexpr float NextScreenDelay = 0.1f;
constexpr float LoadingFadeTime = 1.5f;
constexpr float StartUpFadeTime = 2;
constexpr float SceneSettleTime = 0.5f;
constexpr float WideAspect = 2.0f;
constexpr float WideDesignWidth = 1280;
// In the UI's world units, where the screen is 2 high: far enough to be out of sight.
constexpr float ScreenLeftX = -5;

// The name tells the direction of travel, so the start lies on the opposite side: TWEEN_DOWN
// starts 3 units above the centre and moves down to it. An unknown name gives zero, and the screen
// then starts where it ends.
Vec3 StartOffset(std::string_view tweenType) {
  if (tweenType == ScreenTweens::TWEEN_DOWN) return {0, 3, 0};
  if (tweenType == ScreenTweens::TWEEN_UP) return {0, -3, 0};
  if (tweenType == ScreenTweens::TWEEN_RIGHT) return {-5, 0, 0};
  if (tweenType == ScreenTweens::TWEEN_LEFT) return {5, 0, 0};
  return Vec3(0);
}

void PlayWhoosh() {
  if (AudioManager::instance) AudioManager::instance->PlayWhooshSound();
}

}  // namespace

COMPONENT(ScreenManager) {
  FIELDS(BACKGROUND, GameRenderTexture);
  schema.Field("MAINMENU_AUTOLOAD", &ScreenManager::MAINMENU_AUTOLOAD);
  schema.Field("deepLinkStartScreen", &ScreenManager::deepLinkStartScreen);
  schema.Field("Atlas01", &ScreenManager::Atlas01);
  schema.Field("UIHorseTextures", &ScreenManager::UIHorseTextures);
}

std::string Screens::SCREEN_MAP() {
  const auto& settings = platform::Current().Settings();
  // A stored setting wins even when it is 0: that value picks the scrolling map whatever the
  // runtime variable says.
  if (settings.Has(PlayerPrefKeys::UseOldMap)) {
    return std::string(settings.GetInt(PlayerPrefKeys::UseOldMap) != 0 ? "MapScreen"
                                                                       : SCREEN_MAP_SCROLL);
  }
  // Without a runtime instance, the value in a freshly made WDRuntimeVars decides.
  const bool shouldUseNewMap = WDRuntime::Instance ? WDRuntime::Instance->Variables.shouldUseNewMap
                                                   : WDRuntimeVars().shouldUseNewMap;
  return std::string(shouldUseNewMap ? SCREEN_MAP_SCROLL : "MapScreen");
}

// The parameters are kept here alone, so an override that does not call this base leaves
// GetScreenParams() empty.
void WDScreenBase::Init(const ScreenParams& screenParams) {
  Logger::Debug("[WDScreenBase]::Init() " + GetObject().Name());
  _screenParams = screenParams;
}

// Events

void ScreenManager::RaiseScreenTransitionIn(std::string_view screenName) {
  OnScreenTransitionIn.Raise(screenName);
}
void ScreenManager::RaiseScreenTransitionOut(std::string_view screenName) {
  OnScreenTransitionOut.Raise(screenName);
}
void ScreenManager::RaiseScreenResolutionChanged(const std::shared_ptr<RenderTexture>& rt) {
  OnScreenResChanged.Raise(rt);
}
void ScreenManager::RaiseScreenChange() { OnScreensChanged.Raise(); }
void ScreenManager::RaiseBackPressed() { OnBackPressed.Raise(); }

// Life

void ScreenManager::Awake() {
  // A second manager returns before it subscribes or starts the start-up routine, so the first one
  // stays in charge.
  if (Instance && Instance.Get() != this) {
    return Logger::Error("Can't have two screen managers brochacho");
  }
  Instance = this;
  const Vec2 screen = Screen::Size();
  // The height is tested first to avoid dividing by zero. 2400 by 1080 gives 2.22 and gets the
  // wide design width; 1920 by 1080 gives 1.78 and keeps the one it has.
  if (screen.y > 0 && screen.x / screen.y >= WideAspect) {
    if (const Ref<UiRoot> root = GetObject().GetInParents<UiRoot>())
      root->SetDesignWidth(WideDesignWidth);
  }
  LoadingScreenScript::OnLoadComplete.Subscribe(this, &ScreenManager::HandleLoadComplete);
  CreateEngineRenderTexture(-1, false);
  StartRoutine(RouteStartUp());
  // Names that need more than a plain change of screen: the store opens as an overlay, breeding
  // takes a parameter, and the stable has a slide of its own. GoToScreenFromLink looks here first.
  _screenActions = {
      {"IAPScreen", [this] { ShowBuyCashScreen(); }},
      {"IAPScreenCash", [this] { ShowBuyCashScreen(); }},
      {"IAPScreenPremium", [this] { ShowBuyPremiumScreen(); }},
      {"HorseBreedingScreen", [this] { ShowHorseBreedingScreen(false); }},
      {"MyStableScreen",
       [this] { InitializeNewScreen(Screens::SCREEN_MYSTABLE, ScreenTweens::TWEEN_UP); }},
  };
}

void ScreenManager::OnDestroy() {
  LoadingScreenScript::OnLoadComplete.Unsubscribe(this);
  // The test keeps a refused second manager from clearing the Instance of the first.
  if (Instance.Get() == this) Instance = nullptr;
}

// Screens

bool ScreenManager::HasScreen(std::string_view screenName) {
  const std::string path = "Prefabs/" + std::string(screenName);
  if (Prefab::Exists(path)) return true;
  for (const std::string& candidate : WDCore::AssetLoader::BundleCandidates(path, {".prefab"})) {
    if (WDCore::AssetBundles::GetAssetBundleWithAsset(candidate)) return true;
  }
  return false;
}

void ScreenManager::InitializeNewScreen(std::string_view screenName, std::string_view tweenType,
                                        bool useDefaultTransitionOut, ScreenParams screenParams,
                                        bool enableBackButton) {
  // ChangeScreen empties _curScreen while the old screen leaves, so a request for the leaving
  // screen passes this test and is queued.
  if (screenName == _curScreen) return;
  if (HUDScript::Instance && enableBackButton) HUDScript::Instance->EnableBackButton();
  ScreenRequest request{std::string(screenName), std::string(tweenType), useDefaultTransitionOut,
                        std::move(screenParams)};
  // Both tests are needed: the routine ends as soon as the new screen starts its slide, and the
  // flag covers the time from then until OnScreenLoadComplete.
  if (_screenChange.IsRunning() || _isTransitionActive) {
    _pendingScreens.push_back(std::move(request));
    return;
  }
  _screenChange = StartRoutine(ChangeScreen(std::move(request)));
}

Routine ScreenManager::ChangeScreen(ScreenRequest request) {
  // A screen that cannot be had leaves the current one in place.
  const Ref<Object> prefab = WDCore::AssetLoader::Load<Object>("Prefabs/" + request.screenName);
  // This comes before the flag is set and before the old screen is touched. The queue must still
  // be moved on, or requests that wait behind this one would stay there.
  if (!prefab) {
    Logger::Error("There is no screen called " + request.screenName);
    OpenNextScreen();
    co_return;
  }
  _isTransitionActive = true;

  if (!_curScreen.empty()) {
    PlayWhoosh();
    // The name is copied before _curScreen is cleared, because the event and the search for the
    // old object below both use it.
    _lastScreen = _curScreen;
    RaiseScreenTransitionOut(_lastScreen);
    _curScreen.clear();
    const Ref<Object> old = ScreenParent ? ScreenParent->Find(_lastScreen) : nullptr;
    if (old) {
      if (const Ref<Anchor> anchor = old->Get<Anchor>()) anchor->Release();
    }
    // The loading screen fades over 1.5 s, others slide left in 0.5 s, and the new screen follows
    // after 0.1 s, so the two overlap for a while. Without the default transition the old screen
    // is destroyed at once and there is no wait.
    if (request.useDefaultTransitionOut && old) {
      const Ref<Panel> panel = old->Get<Panel>();
      if (_lastScreen == Screens::SCREEN_LOADING) {
        if (panel) {
          Tweens::Fade(panel, 0, LoadingFadeTime).SetEase(Ease::OutSine).OnComplete(old, [old] {
            old->Destroy();
          });
        } else {
          old->Destroy();
        }
      } else {
        Tweens::MoveX(old, ScreenLeftX, TRANSITION_OUT_TIME).OnComplete(old, [old] {
          old->Destroy();
        });
      }
      co_await Seconds(NextScreenDelay);
    } else if (old) {
      old->Destroy();
    }
  }

  Logger::Info("Loading screen: " + request.screenName, "cyan");
  _curScreen = request.screenName;
  const Ref<Object> screen = Instantiate(prefab, ScreenParent);
  if (!screen) {
    Logger::Error("The screen " + request.screenName + " could not be made");
    OpenNextScreen();
    co_return;
  }
  if (const Ref<WDScreenBase> withParams = screen->Get<WDScreenBase>())
    withParams->Init(request.screenParams);
  // The next change finds this object under ScreenParent by exactly this name; under another name
  // it would not be found and would stay on the screen.
  screen->SetName(request.screenName);
  screen->SetLocalScale(1);
  // The slide moves the screen; its anchor holds it again once it has arrived.
  const Ref<Anchor> anchor = screen->Get<Anchor>();
  // An anchor that still held the screen would work against the slide, so it is let go until the
  // slide has ended.
  if (anchor) anchor->Release();
  screen->SetPosition(StartOffset(request.tweenType));
  PlayWhoosh();
  Tweens::Move(screen, Vec3(0), TRANSITION_IN_TIME).OnComplete(screen, [anchor] {
    if (anchor) anchor->Restore();
  });
  _isTransitionActive = true;
  RaiseScreenChange();
  // The timer runs as long as the slide, so the arrival is announced when the screen is in place.
  CallLater(TRANSITION_IN_TIME, [this] { OnScreenLoadComplete(); });
}

void ScreenManager::OnScreenLoadComplete() {
  // The flag falls before the events are raised, so that handlers are not told of an arrival while
  // IsTransitionActive() still says true.
  _isTransitionActive = false;
  RaiseScreenTransitionIn(_curScreen);
  RaiseScreenChange();
  OpenNextScreen();
}

void ScreenManager::OpenNextScreen() {
  _isTransitionActive = false;
  while (!_pendingScreens.empty()) {
    ScreenRequest next = std::move(_pendingScreens.front());
    _pendingScreens.erase(_pendingScreens.begin());
    // A queued screen may have become the current one in the meantime and is then dropped. With A
    // current and A, B waiting, A is skipped and B starts; whatever follows B waits for B to
    // finish.
    if (next.screenName != _curScreen) {
      _screenChange = StartRoutine(ChangeScreen(std::move(next)));
      return;
    }
  }
}

// One step is remembered, not a history: after going from A to B, this opens A and makes B the
// last screen, so a second call returns to B.
void ScreenManager::GoBack(bool /*wasHardware*/) {
  if (_isTransitionActive) return;
  FoalManager::HideFoalPoppit();
  if (_lastScreen.empty()) return;
  InitializeNewScreen(_lastScreen, "TWEEN_NONE", true, {}, true);
  RaiseBackPressed();
}

void ScreenManager::ResetLastScreen(std::string_view screenName) {
  // If the last screen is made the same as the current one, GoBack opens nothing but still raises
  // OnBackPressed.
  _lastScreen = screenName.empty() ? _curScreen : std::string(screenName);
}

void ScreenManager::SetBackgroundVisibility(bool visible, BackgroundManager::Backgrounds bg) {
  if (BACKGROUND) BACKGROUND->SetBackgroundVisibility(visible, bg);
}

// Start-up

Routine ScreenManager::RouteStartUp() {
  const std::shared_ptr<User> user =
      UserDataManager::Instance ? UserDataManager::Instance->userData : nullptr;
  Ref<Object> parent;
  for (int tries = 0; !(parent = FindObjectWithTag("ScreenParent")); ++tries) {
    if (tries + 1 >= ScreenParentTries) co_return;
    co_await Seconds(ScreenParentWait);
  }
  ScreenParent = parent;
  ScreenParentImmediate = FindObjectWithTag("ScreenParentImmediate");
  ScreenParentPopup = FindObjectWithTag("ScreenParentPopup");
  // Whatever the scene holds under the parent is removed first; done later, this would take the
  // HUD and the first screen with it.
  ScreenParent->DestroyChildren();

  if (const Ref<Object> hudPrefab = WDCore::AssetLoader::Load<Object>("Prefabs/HUD")) {
    const Ref<Object> hud = Instantiate(hudPrefab, ScreenParent);
    hud->SetName(std::string(Screens::HUD));
    hud->SetLocalScale(1);
    hud->SetPosition(Vec3(0));
  } else {
    Logger::Error("The HUD could not be made");
  }
  RaiseScreenChange();

  if (Helpers::instance && !Helpers::instance->FORCE_SCREEN_LOAD.empty()) {
    // No screen has been shown yet, so the back action is given the main menu to go to.
    _lastScreen = Screens::SCREEN_MAINMENU;
    InitializeNewScreen(Helpers::instance->FORCE_SCREEN_LOAD, "TWEEN_NONE");
    // The request has its own copy of the name, so the field can be emptied. Left filled, it would
    // make OpenForcedScreenAfterLoad ask for the same screen after a later load.
    Helpers::instance->FORCE_SCREEN_LOAD.clear();
    WDCameraFade::DoFadeIn(StartUpFadeTime);
  } else if (MAINMENU_AUTOLOAD) {
    InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    WDCameraFade::DoFadeIn(StartUpFadeTime);
  } else {
    WDCameraFade::DoFadeIn(StartUpFadeTime);
    if (WDSceneManager::instance) WDSceneManager::instance->LoadMainScene();
    // The first case that fits wins: a new user, then one in phase 0, then one with a free spin.
    // With no user data all three fail and the main menu opens.
    if (user && user->isNewUser()) {
      NotificationManager::CancelAllLocalNotifications();
      InitializeNewScreen(Screens::SCREEN_INTRO, ScreenTweens::NONE);
    } else if (user && user->ftuePhaseIndex() == 0) {
      InitializeNewScreen(Screens::SCREEN_HORSEAPPEARANCE, ScreenTweens::NONE);
    } else if (user && user->freeSpins() >= 1 && HasScreen(Screens::SCREEN_WHEELSPIN)) {
      // Without the wheel there would be no screen at all.
      ShowWheelSpinPopup();
    } else {
      InitializeNewScreen(Screens::SCREEN_MAINMENU, ScreenTweens::NONE);
    }
  }
  RaiseScreenChange();
}

// After a scene load

void ScreenManager::HandleLoadComplete() { StartRoutine(OpenForcedScreenAfterLoad()); }

Routine ScreenManager::OpenForcedScreenAfterLoad() {
  co_await Seconds(SceneSettleTime);
  if (EnvironmentEffectsManager::Instance) {
    // The instance is tested again on each pass, since it may go away while this routine waits for
    // the next frame.
    while (EnvironmentEffectsManager::Instance &&
           !EnvironmentEffectsManager::Instance->IsLoadingComplete())
      co_await EndOfFrame();
  }
  co_await Seconds(NextScreenDelay);
  if (Helpers::instance && !Helpers::instance->FORCE_SCREEN_LOAD.empty()) {
    InitializeNewScreen(Helpers::instance->FORCE_SCREEN_LOAD, ScreenTweens::NONE);
    Helpers::instance->FORCE_SCREEN_LOAD.clear();
  }
}

// Links

bool ScreenManager::GoToScreenFromLink(std::string_view screenName) {
  // False does not mean that nothing happened: it is returned for an empty name, but also after a
  // name outside the table has been handed on as a screen request.
  if (screenName.empty()) return false;
  if (const auto action = _screenActions.find(screenName); action != _screenActions.end()) {
    action->second();
    return true;
  }
  InitializeNewScreen(screenName, "TWEEN_NONE");
  return false;
}

void ScreenManager::ShowDeepLinkStartupScreen() {
  if (deepLinkStartScreen.empty()) return;
  // A token of its own, so that the handler can take itself off the list.
  const Ref<Object> once = Object::Create("DeepLinkStartup", GetObject());
  // Waits for the next screen to arrive, whichever it is. The link's name is read at that moment,
  // so a value set in between is the one used.
  OnScreenTransitionIn.Subscribe(once, [this, once](std::string_view) {
    // The handler goes off the list before it opens the link, or the arrival of the linked screen
    // would run it again.
    OnScreenTransitionIn.Unsubscribe(once);
    once->Destroy();
    GoToScreenFromLink(deepLinkStartScreen);
  });
}
