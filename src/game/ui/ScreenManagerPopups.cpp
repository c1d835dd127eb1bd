// The screen manager's popups and overlays, the slides of parts of screens, and the counting
// labels.
#include <algorithm>
#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "game/career/leaderboards/LeaderboardResultRows.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/foundation/assets/AssetBundles.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/online/awards/Award.h"
#include "game/stable/foals/FoalManager.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/popups/PopupFTUEScript.h"
#include "game/ui/popups/PopupMOTDScript.h"
#include "game/ui/popups/PopupMiniScript.h"
#include "game/ui/popups/PopupScript.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/RewardPopupScript.h"
#include "game/ui/popups/UserPopup.h"

namespace {

constexpr std::string_view PrefabFolder = "Prefabs/";
// In the UI's world units, where the screen is 2 high: just out of sight below it.
constexpr Vec3 BelowTheScreen{0, -3, 0};
constexpr float GrowTime = 0.5f;
constexpr float StoreQueryWait = 0.1f;
constexpr int StoreQueries = 3;
// The slides of parts work in the element's local units, not in the world units in which whole
// overlays move.
constexpr float ItemSlideY = 768;
constexpr float ItemSlideX = 1136;
// Vertical slides into place start 200 away, much nearer than the 768 that a vertical slide out
// covers. The horizontal ones use 1136 both ways.
constexpr float ItemSlideInY = 200;
constexpr float CountPunch = 0.1f;
constexpr float CountTime = 1;
constexpr std::string_view CountFormat = "#,#";

// A popup or overlay that is not there is refused with one error, and the game goes on without it.
Ref<Object> LoadUiAsset(std::string_view name) {
  // "Popup" becomes "Prefabs/Popup", and the bundle candidates are made from that same path.
  const std::string path = std::string(PrefabFolder) + std::string(name);
  const auto candidates = WDCore::AssetLoader::BundleCandidates(path, {".prefab"});
  const bool isInBundle = std::ranges::any_of(candidates, [](const std::string& candidate) {
    return static_cast<bool>(WDCore::AssetBundles::GetAssetBundleWithAsset(candidate));
  });
  // One source is enough, a bundle or the built-in content; the name is refused when both lack it.
  // Callers must test the result for null.
  if (!isInBundle && !Prefab::Exists(path)) {
    Logger::Error("Can't open " + std::string(name) + ": there is no " + path);
    return nullptr;
  }
  return WDCore::AssetLoader::Load<Object>(path);
}

// What every popup does once it is filled in.
void AnnounceOpening(bool hidesFoalBubble = true) {
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
  if (hidesFoalBubble) FoalManager::HideFoalPoppit();
}

// The script of another part that fills the popup; a prefab without one is refused.
template <class Setup>
Setup* SetupOf(const Ref<Object>& popup, std::string_view name) {
  // A popup that PlacePopup could not place arrives here as null and is passed on without a
  // further log entry.
  if (!popup) return nullptr;
  Setup* setup = PopupSetups::Find<Setup>(*popup);
  if (!setup) {
    Logger::Error("Can't open " + std::string(name) + ": its prefab lacks its script");
    // Without its script the popup could not be filled in, so it is removed rather than left empty
    // on the screen. The caller gets null and stops.
    popup->Destroy();
  }
  return setup;
}

// A missing parent is treated more strictly than a missing prefab: it throws std::logic_error
// instead of writing to the log. RouteStartUp fills in the parents, so a popup or overlay asked
// for while its parent is still null ends here.
Object& Parent(const Ref<Object>& parent, std::string_view what) {
  if (!parent) throw std::logic_error("The screen manager has no parent for " + std::string(what));
  return *parent;
}

}  // namespace

// Placing

template <class Script>
Ref<Script> ScreenManager::PlacePopup(std::string_view name, Object& parent) {
  // Null comes back when the asset is missing, the copy could not be made or the script is
  // lacking, so callers have one test to do before they fill the popup in.
  const Ref<Object> asset = LoadUiAsset(name);
  if (!asset) return nullptr;
  const Ref<Object> popup = Instantiate(asset, parent);
  if (!popup) return nullptr;
  popup->SetLocalScale(1);
  popup->SetPosition(Vec3(0));
  popup->SetActive(true);
  // Asking for Object itself skips the script test. This serves popups that need no filling in,
  // and those whose script SetupOf looks up afterwards.
  if constexpr (std::same_as<Script, Object>) {
    return popup;
  } else {
    const Ref<Script> script = popup->Get<Script>();
    if (!script) {
      Logger::Error("Can't open " + std::string(name) + ": its prefab lacks its script");
      // The copy is already active under its parent at this point, so it has to be destroyed; the
      // null script is then returned.
      popup->Destroy();
    }
    return script;
  }
}

Ref<Object> ScreenManager::PlaceOverlay(std::string_view name) {
  const Ref<Object> asset = LoadUiAsset(name);
  if (!asset) return nullptr;
  const Ref<Object> overlay = Instantiate(asset, Parent(ScreenParentImmediate, "overlays"));
  if (!overlay) return nullptr;
  // ShowIap, InitTargetedOfferScreen and ShowLiveEventOverviewPopup look for this name under the
  // parent to see whether their overlay is already open.
  overlay->SetName(std::string(name));
  overlay->SetLocalScale(1);
  overlay->SetActive(true);
  // The overlay starts 3 units below the centre and rises to it in 0.45 s. The method returns as
  // the slide begins, so callers fill the overlay in while it is moving.
  overlay->SetPosition(BelowTheScreen);
  Tweens::Move(overlay, Vec3(0), FAST_TRANSITION_IN_TIME);
  return overlay;
}

// Popups

void ScreenManager::CreatePopup(const LocalizedString& title, const LocalizedString& body,
                                bool allowClose, const std::optional<PopupButton>& button1,
                                const std::optional<PopupButton>& button2, OwnedAction onPopupOpen,
                                bool isImmediate) {
  const Ref<Object>& parent = isImmediate ? ScreenParentImmediate : ScreenParentPopup;
  const auto popup = PlacePopup<PopupScript>("Popup", Parent(parent, "popups"));
  // When nothing could be placed, the actions that were passed in are dropped without being run.
  // The other popup methods that take actions do the same.
  if (!popup) return;
  popup->InitializeNewPopup(title, body, allowClose, button1, button2, std::move(onPopupOpen));
  AnnounceOpening();
}

void ScreenManager::CreateMiniPopup(const LocalizedString& body,
                                    const std::optional<BetterPopupButton>& button1,
                                    OwnedAction onClose) {
  const auto popup = PlacePopup<PopupMiniScript>("PopupMini", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(body, button1, std::move(onClose));
  AnnounceOpening();
}

void ScreenManager::CreateRewardPopup(int cashAmount, int premiumAmount,
                                      const LocalizationKey& reason, OwnedAction onCloseCallback) {
  const auto popup =
      PlacePopup<RewardPopupScript>("RewardPopup", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(cashAmount, premiumAmount, reason, std::move(onCloseCallback));
  AnnounceOpening();
}

// The reward popup with, under it, the place won on each board.
void ScreenManager::CreateLeaderboardResultsRewardPopup(
    int cashAmount, int premiumAmount,
    const std::vector<Wendrel::WebServices::Awards::Award>& awardList,
    OwnedAction onCloseCallback) {
  const auto popup =
      PlacePopup<RewardPopupScript>("RewardPopup", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(cashAmount, premiumAmount, LocalizationKey(),
                            std::move(onCloseCallback));
  // The rows are optional: a prefab without them gives the plain reward popup, and its parts are
  // then not raised.
  if (const auto rows = popup->GetObject().GetInChildren<LeaderboardResultRows>(true)) {
    rows->SetData(awardList);
    // The rows hang under the popup: the two are raised together so that they sit in the middle.
    constexpr float RowsLift = 64;
    for (const char* part : {"PopupContainer", "Doober"}) {
      if (const Ref<Object> object = popup->GetObject().Find(part)) {
        // The lift is added to the present local y, so a part at -20 ends at 44. A part that the
        // prefab lacks is passed over.
        object->SetLocalY(object->LocalPosition().y + RowsLift);
      }
    }
  }
  AnnounceOpening();
}

void ScreenManager::CreateUserPopup(const LeaderboardRow::UserMetadata& userMetaData,
                                    bool allowClose, const std::optional<PopupButton>& button1,
                                    OwnedAction onPopupOpen, bool isBlocked) {
  const auto popup = PlacePopup<UserPopup>("UserPopup", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(userMetaData, allowClose, button1, std::move(onPopupOpen), isBlocked);
  AnnounceOpening();
}

void ScreenManager::CreateMOTDPopup(const LocalizationKey& title, const LocalizationKey& body,
                                    const std::optional<PopupButton>& button1) {
  const auto popup = PlacePopup<PopupMOTDScript>("PopupMOTD", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(title, body, button1);
  AnnounceOpening();
}

void ScreenManager::CreateFTUEPopup(const LocalizedString& title, const LocalizedString& body,
                                    const std::optional<PopupButton>& button1, bool allowClose,
                                    bool showFbConnect) {
  const auto popup = PlacePopup<PopupFTUEScript>("PopupFTUE", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  popup->InitializeNewPopup(title, body, button1, allowClose, showFbConnect);
  AnnounceOpening();
}

void ScreenManager::CreateFTUEPopup(const LocalizationKey& title, const LocalizationKey& body,
                                    const std::optional<PopupButton>& button1, bool allowClose,
                                    bool showFbConnect) {
  // The two overloads with keys turn them into texts and call the one above, which alone places
  // the popup. A change to how it is placed belongs there.
  CreateFTUEPopup(iLoc::T(title), iLoc::T(body), button1, allowClose, showFbConnect);
}

void ScreenManager::CreateFTUEPopup(const LocalizationKey& title, const LocalizedString& body,
                                    const std::optional<PopupButton>& button1, bool allowClose,
                                    bool showFbConnect) {
  CreateFTUEPopup(iLoc::T(title), body, button1, allowClose, showFbConnect);
}

void ScreenManager::CreateMysteryBoxPopup(const std::shared_ptr<MysteryBox>& box) {
  // The name is given twice: the first picks the prefab, the second appears in the log if the
  // script is lacking. The two should stay the same.
  auto* popup = SetupOf<PopupSetups::MysteryBoxPopup>(
      PlacePopup<Object>("PopupMysteryBox", Parent(ScreenParentPopup, "popups")),
      "PopupMysteryBox");
  if (!popup) return;
  popup->Initialize(box);
  AnnounceOpening();
}

void ScreenManager::CreateMysteryBoxSpeedupPopup() {
  // There is nothing to fill in here, so the result serves just to tell whether the popup opened.
  if (!PlacePopup<Object>("MysteryBoxSpeedupPopup", Parent(ScreenParentPopup, "popups"))) return;
  AnnounceOpening();
}

void ScreenManager::ShowOfferCodePopup() {
  if (!PlacePopup<Object>("PopupOfferCode", Parent(ScreenParentPopup, "popups"))) return;
  AnnounceOpening();
}

void ScreenManager::CreateOnlineStakesInsurancePopup(int betAmount, OwnedAction onAdWatchSuccess,
                                                     OwnedAction onClose) {
  auto* popup = SetupOf<PopupSetups::OnlineStakesInsurancePopup>(
      PlacePopup<Object>("PopupOnlineStakesInsurance", Parent(ScreenParentPopup, "popups")),
      "PopupOnlineStakesInsurance");
  if (!popup) return;
  popup->InitializeNewPopup(betAmount, std::move(onAdWatchSuccess), std::move(onClose));
  AnnounceOpening();
}

// These two grow as a whole, and leave the foal's bubble as it is.
void ScreenManager::ShowUnlockedItemPopup() {
  const auto popup = PlacePopup<Object>("PopupItemUnlocked", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  Tweens::Scale(popup, 1, GrowTime);
  AnnounceOpening(/*hidesFoalBubble=*/false);
}

void ScreenManager::ShowDailyBonusPopup() {
  // This prefab carries a screen's name but is placed as a popup, so the current and the last
  // screen stay as they are and the back action is not affected.
  const auto popup = PlacePopup<Object>("DailyBonusScreen", Parent(ScreenParentPopup, "popups"));
  if (!popup) return;
  Tweens::Scale(popup, 1, GrowTime);
  AnnounceOpening(/*hidesFoalBubble=*/false);
}

void ScreenManager::ShowInterstitialPopup() {
  auto* popup = SetupOf<PopupSetups::InterstitialPopup>(
      PlacePopup<Object>("PopupInterstitial", Parent(ScreenParentPopup, "popups")),
      "PopupInterstitial");
  if (!popup) return;
  popup->InitializeNewPopup();
  AnnounceOpening();
}

void ScreenManager::ShowWheelSpinPopup() {
  // This is a full screen, not a popup under the popup parent: it becomes the current screen and
  // waits its turn during another change. The false makes the old screen vanish at once instead of
  // sliding out.
  InitializeNewScreen(Screens::SCREEN_WHEELSPIN, ScreenTweens::TWEEN_UP, false, {}, true);
}

void ScreenManager::ShowHorseBreedingScreen(bool isRaceSeasonHorseSelect) {
  // The value is stored as a bool inside std::any, so the screen that reads it must cast to
  // exactly bool and use the same key.
  InitializeNewScreen(Screens::SCREEN_HORSEBREEDING, ScreenTweens::TWEEN_LEFT, false,
                      {{"isRaceSeasonHorseSelect", isRaceSeasonHorseSelect}}, true);
}

void ScreenManager::CloseAnyPopups() {
  // Reached are the popups whose script derives from WDPopupBase; one placed as a bare object with
  // no such script stays open.
  for (const auto& popup : FindComponents<WDPopupBase>()) {
    // Closing one popup may take another with it, so each reference is tested just before it is
    // used.
    if (popup) popup->ClosePopup();
  }
}

// Overlays

void ScreenManager::ShowBuyCashScreen() { StartRoutine(ShowIap(WDStoreItemTag::cash)); }
void ScreenManager::ShowBuyPremiumScreen() { StartRoutine(ShowIap(WDStoreItemTag::premium)); }
void ScreenManager::ShowFirstTimeOfferScreen() {
  StartRoutine(ShowIap(WDStoreItemTag::starter_bundle));
}
void ScreenManager::ShowTimedSpecialOfferScreen() {
  StartRoutine(ShowIap(WDStoreItemTag::limited_bundle));
}
void ScreenManager::ShowIapScreen(WDStoreItemTag filter) { StartRoutine(ShowIap(filter)); }

Routine ScreenManager::ShowIap(WDStoreItemTag filter) {
  for (int attempts = 0;;) {
    if (WDStoreItemManager::Instance &&
        !WDStoreItemManager::Instance->GetWDStoreItemsByTag(filter).empty()) {
      break;
    }
    co_await Seconds(StoreQueryWait);
    // The catalogue is asked at 0, 0.1 and 0.2 s. The wait also follows the last question, so the
    // routine gives up at about 0.3 s.
    if (++attempts >= StoreQueries) co_return;
  }
  // This test stands after the waiting, so of two requests that waited side by side the second
  // finds the store of the first and stops.
  if (Parent(ScreenParentImmediate, "overlays").Find(Screens::SCREEN_IAP)) co_return;
  const Ref<Object> overlay = PlaceOverlay(Screens::SCREEN_IAP);
  if (!overlay) co_return;
  auto* store = SetupOf<PopupSetups::IapScreen>(overlay, Screens::SCREEN_IAP);
  if (!store) co_return;
  store->Initialize(filter);
  AnnounceOpening();
}

void ScreenManager::ShowFreeHorseshoesScreen() { PlaceOverlay("FreeHorseshoesScreen"); }

void ScreenManager::ShowTargetedOfferScreen() {
  if (WDStoreItemManager::Instance)
    InitTargetedOfferScreen(WDStoreItemManager::Instance->GetTargetedWDStoreItem());
}

void ScreenManager::ShowTargetedEnergyOfferScreen() {
  if (WDStoreItemManager::Instance) {
    InitTargetedOfferScreen(
        WDStoreItemManager::Instance->GetFirstStoreItemByTag(WDStoreItemTag::energy_bundle));
  }
}

void ScreenManager::InitTargetedOfferScreen(const std::shared_ptr<WDStoreItem>& targetedItem) {
  // Nothing happens without an item or while an offer is already open. The item is tested first,
  // so a call without one returns before the parent is needed.
  if (!targetedItem ||
      Parent(ScreenParentImmediate, "overlays").Find(Screens::SCREEN_TARGETEDOFFER)) {
    return;
  }
  const Ref<Object> overlay = PlaceOverlay(Screens::SCREEN_TARGETEDOFFER);
  if (!overlay) return;
  auto* offer = PopupSetups::Find<PopupSetups::TargetedOfferScreen>(*overlay);
  if (!offer) {
    overlay->Destroy();
    Logger::Error("Tried and failed to create targeted offer, cleaning up...");
    return;
  }
  // The tier is recorded once the overlay and its script are known to be there, so an offer that
  // failed to open leaves no mark on the user. With user or region data missing, the offer is
  // shown all the same.
  if (UserDataManager::Instance && UserDataManager::Instance->userData &&
      RegionDataManager::Instance) {
    UserDataManager::Instance->userData->SetLatestTargetedOfferTier(
        RegionDataManager::Instance->CUR_REGION);
  }
  offer->SetStoreItem(targetedItem);
  AnnounceOpening();
}

void ScreenManager::ShowLiveEventOverviewPopup() {
  if (Parent(ScreenParentImmediate, "overlays").Find(Screens::SCREEN_LIVE_EVENT_OVERVIEW)) return;
  if (PlaceOverlay(Screens::SCREEN_LIVE_EVENT_OVERVIEW)) AnnounceOpening();
}

// Moving parts of screens

void ScreenManager::SlideOut(const AnyObject& element, std::optional<float> x,
                             std::optional<float> dy) {
  // The two directions work differently: `x` is a target in local units, while `dy` is added to
  // the present height and is ignored when `x` is given. For an item at (100, 50), down ends at y
  // = 50 - 768 = -718, and right ends at x = 1136 whatever x was before.
  if (!element) return;
  const Ref<Object> item = element;
  // This position is taken as the item's home and restored at the end, so the item should be at
  // rest when a slide starts.
  const Vec3 from = item->LocalPosition();
  const Tween slide =
      x ? Tweens::MoveLocalX(item, *x, FAST_TRANSITION_OUT_TIME)
        : Tweens::MoveLocalY(item, from.y + dy.value_or(0), FAST_TRANSITION_OUT_TIME);
  // Put back where it was, switched off, so that it can slide in again.
  slide.SetSnapping().OnComplete(item, [item, from] {
    item->SetActive(false);
    item->SetLocalPosition(from);
  });
}

void ScreenManager::CustomTransitionItemDown(const AnyObject& element) {
  SlideOut(element, {}, -ItemSlideY);
}
void ScreenManager::CustomTransitionItemUp(const AnyObject& element) {
  SlideOut(element, {}, ItemSlideY);
}
void ScreenManager::CustomTransitionItemRight(const AnyObject& element) {
  SlideOut(element, ItemSlideX, {});
}
void ScreenManager::CustomTransitionItemLeft(const AnyObject& element) {
  SlideOut(element, -ItemSlideX, {});
}

// The element and the action are taken by value because the routine goes on after the caller's own
// variables are gone.
Routine ScreenManager::SlideIn(Ref<Object> element, Vec3 offset, float initialDelay,
                               OwnedAction onComplete) {
  co_await Seconds(initialDelay);
  // The element may have been destroyed during the delay; the routine then ends and `onComplete`
  // is not run.
  if (!element) co_return;
  element->SetActive(true);
  // Where the element stands now is where it will end, which is why SlideOut puts its item back.
  // With y = 40 and a slide from the bottom, it jumps to -160 and returns to 40 in 0.45 s.
  const Vec3 target = element->LocalPosition();
  element->SetLocalPosition(target + offset);
  Tweens::MoveLocal(element, target, FAST_TRANSITION_IN_TIME).SetSnapping();
  // The action runs from a routine of its own, timed like the slide. This routine therefore ends
  // when the slide begins, not when the element has arrived.
  if (onComplete) StartRoutine(DelayedCallback(FAST_TRANSITION_IN_TIME, std::move(onComplete)));
}

Routine ScreenManager::CustomTransitionUpFromBottom(Ref<Object> element, float initialDelay,
                                                    OwnedAction onComplete) {
  return SlideIn(std::move(element), {0, -ItemSlideInY, 0}, initialDelay, std::move(onComplete));
}
Routine ScreenManager::CustomTransitionDownFromTop(Ref<Object> element, float initialDelay,
                                                   OwnedAction onComplete) {
  return SlideIn(std::move(element), {0, ItemSlideInY, 0}, initialDelay, std::move(onComplete));
}
Routine ScreenManager::CustomTransitionRightFromLeft(Ref<Object> element, float initialDelay,
                                                     OwnedAction onComplete) {
  return SlideIn(std::move(element), {-ItemSlideX, 0, 0}, initialDelay, std::move(onComplete));
}
Routine ScreenManager::CustomTransitionLeftFromRight(Ref<Object> element, float initialDelay,
                                                     OwnedAction onComplete) {
  return SlideIn(std::move(element), {ItemSlideX, 0, 0}, initialDelay, std::move(onComplete));
}

Routine ScreenManager::DelayedCallback(float transitionTime, OwnedAction callback) {
  co_await Seconds(transitionTime);
  // The action is called without a test, so it must not be empty. SlideIn tests its own before it
  // comes here.
  callback();
}

// Counting labels

void ScreenManager::AnimateText(Ref<Label> label, int fromVal, int toVal, float /*countTime*/,
                                float delay) {
  if (!label) return;
  // The map is keyed by the label's address. Finished counts are cleared out first, so entries for
  // labels that are gone do not pile up.
  std::erase_if(_counts, [](const auto& count) { return !count.second.IsRunning(); });
  RoutineHandle& count = _counts[label.Get()];
  // The old count must stop before the new one starts, or two routines would write different
  // numbers to the same label in turn.
  count.Stop();
  count = StartRoutine(CountText(std::move(label), fromVal, toVal, delay));
}

// The type of the numbers picks the overload: int values count up or down, uint32_t values come
// here and are written at once.
void ScreenManager::AnimateText(Ref<Label> label, uint32_t /*fromVal*/, uint32_t toVal,
                                float /*countTime*/, float /*delay*/) {
  if (label) label->SetText(NumberFormat::Format(toVal, CountFormat));
}

// Always one second of game time, whatever the caller asks for.
Routine ScreenManager::CountText(Ref<Label> label, int fromVal, int toVal, float delay) {
  co_await Seconds(delay);
  // The label may go away during any wait, so it is tested after the delay and again after each
  // frame.
  if (!label) co_return;
  // The scale is reset first, since a count that was stopped may have left the label in the middle
  // of its punch.
  label->GetObject().SetLocalScale(1);
  UIUtils::PunchScale(label, Vec3(CountPunch), UIUtils::PunchTime);
  double current = fromVal;
  const double start = Time::Now();
  // Capturing by reference is sound here because the routine's locals live in its frame and
  // survive the waits.
  const auto show = [&] { label->SetText(NumberFormat::Format(std::round(current), CountFormat)); };
  if (fromVal == toVal) {
    show();
  } else {
    // The sign lets one condition serve both directions. From 100 to 40 it is -1: the loop starts
    // with (40 - 100) * -1 = 60 and stops when that reaches 0.
    const double sign = toVal > fromVal ? 1 : -1;
    while ((toVal - current) * sign > 0) {
      const double t = std::clamp((Time::Now() - start) / CountTime, 0.0, 1.0);
      // Halfway from 100 to 40 this gives 100 - 60 * 0.5 = 70. At t = 1 the target is assigned as
      // it is, so rounding cannot keep the loop going, and the conversion to double keeps the
      // subtraction from overflowing int.
      current = t < 1 ? fromVal + (static_cast<double>(toVal) - fromVal) * t : toVal;
      show();
      co_await EndOfFrame();
      if (!label) co_return;
    }
  }
  // The format writes nothing for 0.
  if (current <= 0) label->SetText("0");
}
