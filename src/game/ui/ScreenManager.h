// Owns what is on the screen. It lives on the root of the scene "UI" for the whole run: it shows
// one full screen at a time, slides screens in and out, remembers the one before for the back
// action, routes start-up to the first screen, and makes every popup and overlay.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/Engine.h"
#include "game/career/leaderboards/LeaderboardRow.h"
#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/ui/BackgroundManager.h"
#include "game/ui/popups/PopupButton.h"

class WDStoreItem;
struct MysteryBox;
namespace Wendrel::WebServices::Awards {
struct Award;
}

// The parameters that a screen is opened with, by name.
using ScreenParams = std::map<std::string, std::any>;

// The names of the screens, which are also the names of their prefabs under "Prefabs/".
struct Screens {
  static constexpr std::string_view HUD = "HUD";
  static constexpr std::string_view SCREEN_INTRO = "IntroScreen";
  static constexpr std::string_view SCREEN_MAP_SCROLL = "MapScreenScroll";
  static constexpr std::string_view SCREEN_OPTIONS = "OptionsScreen";
  static constexpr std::string_view SCREEN_MAINMENU = "MainMenuScreen";
  static constexpr std::string_view SCREEN_UPGRADES = "UpgradesScreen";
  static constexpr std::string_view SCREEN_LOADING = "LoadingScreen";
  static constexpr std::string_view SCREEN_LOADING_NOIMAGE = "LoadingScreenNoImage";
  static constexpr std::string_view SCREEN_HORSEAPPEARANCE = "HorseAppearanceScreen";
  static constexpr std::string_view SCREEN_HORSEBREEDING = "HorseBreedingScreen";
  static constexpr std::string_view SCREEN_MYSTABLE = "MyStableScreen";
  static constexpr std::string_view SCREEN_TRIPLECROWNINTRO = "TripleCrownIntroScreen";
  static constexpr std::string_view SCREEN_SHARE = "ShareScreen";
  static constexpr std::string_view SCREEN_CREDITS = "CreditsScreen";
  static constexpr std::string_view SCREEN_MAJORWIN = "MajorWinScreen";
  static constexpr std::string_view SCREEN_AGESELECT = "AgeSelectionScreen";
  static constexpr std::string_view SCREEN_DAILYBONUS = "DailyBonusScreen";
  static constexpr std::string_view SCREEN_DEBUGRACE = "DebugRaceSelectScreen";
  static constexpr std::string_view SCREEN_HORSESELECT = "HorseSelectScreen";
  static constexpr std::string_view SCREEN_FOALTRAINING = "FoalHomeScreen";
  static constexpr std::string_view SCREEN_FOALREADYTORACE = "FoalReadyToRaceScreen";
  static constexpr std::string_view SCREEN_MAGAZINECOVER = "MagazineCoverScreen";
  static constexpr std::string_view SCREEN_TARGETEDOFFER = "TargetedOfferScreen";
  static constexpr std::string_view SCREEN_ONLINESTAKES = "OnlineStakesScreen";
  static constexpr std::string_view SCREEN_IAP = "IAPScreen";
  static constexpr std::string_view SCREEN_ONLINE_STAKES_LEADERBOARD = "OnlineStakesLeaderboard";
  static constexpr std::string_view SCREEN_WHEELSPIN = "PopupWheelSpin";
  static constexpr std::string_view SCREEN_HORSETRADE = "HorseTradeCompleteScreen";
  static constexpr std::string_view SCREEN_RACEINTRO = "RaceIntroScreen";
  static constexpr std::string_view SCREEN_GAMEPLAYHUD = "GameplayHud";
  static constexpr std::string_view SCREEN_RACEFINISHBRIEF = "RaceFinishBrief";
  static constexpr std::string_view SCREEN_RACEFINISHFULL = "RaceFinishFull";
  static constexpr std::string_view SCREEN_ONE_TIME_HORSE_OFFER = "OneTimeHorseOfferScreen";
  static constexpr std::string_view SCREEN_COUNTDOWN = "CountdownScreen";
  static constexpr std::string_view SCREEN_ONLINERACEINTRO = "OnlineRaceIntroScreen";
  static constexpr std::string_view SCREEN_MAJORRACEINTRO = "MajorRaceIntroScreen";
  static constexpr std::string_view SCREEN_LIVE_EVENT = "LiveEventScreen";
  static constexpr std::string_view SCREEN_LIVE_EVENT_OVERVIEW = "LiveEventOverview";

  // The paged map or the swiping one, by the stored setting "useOldMap" or else the runtime
  // variable `shouldUseNewMap`. Read anew each time.
  static std::string SCREEN_MAP();
};

// How a screen arrives. Any other name places it without a slide.
struct ScreenTweens {
  static constexpr std::string_view TWEEN_DOWN = "TWEEN_DOWN";
  static constexpr std::string_view TWEEN_UP = "TWEEN_UP";
  static constexpr std::string_view TWEEN_LEFT = "TWEEN_LEFT";
  static constexpr std::string_view TWEEN_RIGHT = "TWEEN_RIGHT";
  static constexpr std::string_view NONE = "NONE";
};

// Base of the screens that take parameters.
class WDScreenBase : public Component {
 public:
  // Before the screen is placed, after its own Awake.
  virtual void Init(const ScreenParams& screenParams);
  const ScreenParams& GetScreenParams() const { return _screenParams; }

 protected:
  // Shows or hides a part that the prefab may lack.
  static void SetShown(const AnyObject& object, bool shown) {
    if (object) object->SetActive(shown);
  }

 private:
  ScreenParams _screenParams;
};

class ScreenManager : public Component {
 public:
  static inline Ref<ScreenManager> Instance;
  static void Describe(Schema<ScreenManager>& schema);

  static constexpr float TRANSITION_IN_TIME = 0.75f;
  static constexpr float TRANSITION_OUT_TIME = 0.5f;
  static constexpr float FAST_TRANSITION_IN_TIME = 0.45f;
  static constexpr float FAST_TRANSITION_OUT_TIME = 0.25f;

  // When on, start-up opens the main menu without loading the main scene.
  bool MAINMENU_AUTOLOAD = true;
  Ref<BackgroundManager> BACKGROUND;
  Ref<Picture> GameRenderTexture;
  Ref<Object> ScreenParent;
  Ref<Object> ScreenParentImmediate;
  Ref<Object> ScreenParentPopup;
  // The names of the general atlas and of the one of premium coats' heads.
  std::string Atlas01 = "Kit";
  std::string UIHorseTextures = "UIHorseTextures";
  std::string deepLinkStartScreen;

  // With the name of the screen that starts to leave, and that has arrived.
  static inline Wendrel::Utils::WDEvent<std::string_view> OnScreenTransitionOut;
  static inline Wendrel::Utils::WDEvent<std::string_view> OnScreenTransitionIn;
  static inline Wendrel::Utils::WDEvent<const std::shared_ptr<RenderTexture>&> OnScreenResChanged;
  static inline Wendrel::Utils::Event OnScreensChanged;
  static inline Wendrel::Utils::Event OnBackPressed;
  static void RaiseScreenTransitionIn(std::string_view screenName);
  static void RaiseScreenTransitionOut(std::string_view screenName);
  static void RaiseScreenResolutionChanged(const std::shared_ptr<RenderTexture>& rt);
  static void RaiseScreenChange();
  static void RaiseBackPressed();

  // Screens

  // Whether a screen of that name can be had, from a bundle or the built-in content.
  static bool HasScreen(std::string_view screenName);
  // Opens the screen once the current one has left; nothing when it is the current one already. A
  // change asked for during another follows it.
  void InitializeNewScreen(std::string_view screenName, std::string_view tweenType,
                           bool useDefaultTransitionOut = true, ScreenParams screenParams = {},
                           bool enableBackButton = true);
  // Reopens the previous screen. Nothing during a change, nor when there was none before.
  void GoBack(bool wasHardware = false);
  // The empty name means the current screen.
  void ResetLastScreen(std::string_view screenName);
  const std::string& GetLastScreenName() const { return _lastScreen; }
  const std::string& GetCurrentScreenName() const { return _curScreen; }
  bool IsTransitionActive() const { return _isTransitionActive; }
  bool IsPopupActive = false;
  void SetBackgroundVisibility(bool visible, BackgroundManager::Backgrounds bg);
  // A name of the table of named jumps runs its jump and answers true; another opens that screen.
  bool GoToScreenFromLink(std::string_view screenName);
  void ShowDeepLinkStartupScreen();

  // The 3D view behind the screens

  void CreateEngineRenderTexture(float debugMod, bool isDebug);
  const std::shared_ptr<RenderTexture>& GetEngineTexture() const { return _engineRenderTexture; }
  void ShowEngineTexture();
  void HideEngineTexture();
  // -1 mirrors the view, for a race that runs the other way.
  void SetEngineXScale(float scale);
  // The UI's size in its units, rounded up.
  static Vec2 GetUIScreenSize();

  // Popups

  // With a title and up to two buttons. An immediate one lies among the overlays, beneath other
  // popups.
  void CreatePopup(const LocalizedString& title, const LocalizedString& body, bool allowClose,
                   const std::optional<PopupButton>& button1 = {},
                   const std::optional<PopupButton>& button2 = {}, OwnedAction onPopupOpen = {},
                   bool isImmediate = false);
  // With one button at most. `onClose` runs when its close button declines it.
  void CreateMiniPopup(const LocalizedString& body,
                       const std::optional<BetterPopupButton>& button1 = {},
                       OwnedAction onClose = {});
  void CreateRewardPopup(int cashAmount, int premiumAmount, const LocalizationKey& reason,
                         OwnedAction onCloseCallback = {});
  void CreateLeaderboardResultsRewardPopup(
      int cashAmount, int premiumAmount,
      const std::vector<Wendrel::WebServices::Awards::Award>& awardList,
      OwnedAction onCloseCallback = {});
  void CreateUserPopup(const LeaderboardRow::UserMetadata& userMetaData, bool allowClose,
                       const std::optional<PopupButton>& button1 = {}, OwnedAction onPopupOpen = {},
                       bool isBlocked = false);
  void CreateMOTDPopup(const LocalizationKey& title, const LocalizationKey& body,
                       const std::optional<PopupButton>& button1 = {});
  void CreateFTUEPopup(const LocalizedString& title, const LocalizedString& body,
                       const std::optional<PopupButton>& button1, bool allowClose,
                       bool showFbConnect = false);
  void CreateFTUEPopup(const LocalizationKey& title, const LocalizationKey& body,
                       const std::optional<PopupButton>& button1, bool allowClose,
                       bool showFbConnect = false);
  void CreateFTUEPopup(const LocalizationKey& title, const LocalizedString& body,
                       const std::optional<PopupButton>& button1, bool allowClose,
                       bool showFbConnect = false);
  void CreateMysteryBoxPopup(const std::shared_ptr<MysteryBox>& box);
  void CreateMysteryBoxSpeedupPopup();
  void ShowOfferCodePopup();
  void ShowDailyBonusPopup();
  void ShowUnlockedItemPopup();
  void ShowInterstitialPopup();
  void ShowWheelSpinPopup();
  void CreateOnlineStakesInsurancePopup(int betAmount, OwnedAction onAdWatchSuccess,
                                        OwnedAction onClose);
  void CloseAnyPopups();

  // Overlays

  void ShowBuyCashScreen();
  void ShowBuyPremiumScreen();
  void ShowFirstTimeOfferScreen();
  void ShowTimedSpecialOfferScreen();
  void ShowIapScreen(WDStoreItemTag filter);
  // Asks the catalogue up to three times, 0.1 s apart, and opens nothing when it has no such item.
  Routine ShowIap(WDStoreItemTag filter);
  void ShowFreeHorseshoesScreen();
  void ShowTargetedOfferScreen();
  void ShowTargetedEnergyOfferScreen();
  void InitTargetedOfferScreen(const std::shared_ptr<WDStoreItem>& targetedItem);
  void ShowLiveEventOverviewPopup();
  void ShowHorseBreedingScreen(bool isRaceSeasonHorseSelect);

  // Moving parts of screens

  // Out of the screen and then back in place, switched off.
  void CustomTransitionItemDown(const AnyObject& element);
  void CustomTransitionItemUp(const AnyObject& element);
  void CustomTransitionItemRight(const AnyObject& element);
  void CustomTransitionItemLeft(const AnyObject& element);
  // Into place from off its side, after a delay; `onComplete` runs when it has arrived.
  Routine CustomTransitionUpFromBottom(Ref<Object> element, float initialDelay,
                                       OwnedAction onComplete = {});
  Routine CustomTransitionDownFromTop(Ref<Object> element, float initialDelay,
                                      OwnedAction onComplete = {});
  Routine CustomTransitionRightFromLeft(Ref<Object> element, float initialDelay,
                                        OwnedAction onComplete = {});
  Routine CustomTransitionLeftFromRight(Ref<Object> element, float initialDelay,
                                        OwnedAction onComplete = {});
  Routine DelayedCallback(float transitionTime, OwnedAction callback);
  // Counts the label's number to `toVal` over one second of game time.
  void AnimateText(Ref<Label> label, int fromVal, int toVal, float countTime, float delay);
  // Writes `toVal` at once.
  void AnimateText(Ref<Label> label, uint32_t fromVal, uint32_t toVal, float countTime,
                   float delay);

 private:
  struct ScreenRequest {
    std::string screenName;
    std::string tweenType;
    bool useDefaultTransitionOut;
    ScreenParams screenParams;
  };

  void Awake() override;
  void OnDestroy() override;
  Routine ChangeScreen(ScreenRequest request);
  Routine RouteStartUp();
  Routine OpenForcedScreenAfterLoad();
  void OnScreenLoadComplete();
  // The change that waits, if any, without a word about the current screen.
  void OpenNextScreen();
  void HandleLoadComplete();
  // Nothing, with an entry in the log, when its prefab cannot be had.
  template <class Script>
  Ref<Script> PlacePopup(std::string_view name, Object& parent);
  Ref<Object> PlaceOverlay(std::string_view name);
  Routine SlideIn(Ref<Object> element, Vec3 offset, float initialDelay, OwnedAction onComplete);
  void SlideOut(const AnyObject& element, std::optional<float> x, std::optional<float> dy);
  Routine CountText(Ref<Label> label, int fromVal, int toVal, float delay);

  std::string _curScreen;
  std::string _lastScreen;
  bool _isTransitionActive = false;
  RoutineHandle _screenChange;
  std::vector<ScreenRequest> _pendingScreens;
  std::shared_ptr<RenderTexture> _engineRenderTexture;
  std::map<std::string, std::function<void()>, std::less<>> _screenActions;
  // A label counts one number at a time: a new count stops the one before.
  std::map<const Label*, RoutineHandle> _counts;
};
