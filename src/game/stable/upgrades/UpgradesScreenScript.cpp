/*
 * Shows the next level of a chosen equipment category and takes the payment for fitting it at once
 * or having it delivered. UpgradeSelect stores the category, and RedrawDetails rebuilds the
 * buttons, prices and countdown for it. The pay buttons take no money themselves: they open a
 * question through Ask, and the answer returns to a handler that looks the level up again by
 * _askedCategory, checks the balance and goes through DoUpgrade. The countdown routine and the
 * redraw share _upgradeFinishTime and _shouldShowCountdown, so the finish time must be set before
 * the countdown starts.
 */
#include "game/stable/upgrades/UpgradesScreenScript.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "game/data/Helpers.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/economy/widgets/CurrencyIcon.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/device/AchievementManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/upgrades/EconomyUtils.h"
#include "game/stable/upgrades/TimedUpgradeManager.h"
#include "game/stable/upgrades/UpgradeButton.h"
#include "game/stable/upgrades/UpgradeManager.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(UpgradesScreenScript) {
  FIELDS(CurrencyIconSprite, title, level, HorseNameLabel, CashCost, PremiumCost, SpeedupCost,
         SpeedupStatus, WaitLength, CashButton, PremiumButton, SpeedupButton,
         SpeedupDisplayContainer, Selected, Upgrade01, Upgrade02, Upgrade03, Upgrade04, Upgrade05,
         Upgrade06, Upgrade07, UpgradeScrollView, TierWarningContainer, LockedContainer);
  // The popups and CallLater below name these methods in strings. Renaming one means changing its
  // string too, and the compiler does not check that.
  HANDLERS(OnCashButtonClicked, OnPremiumButtonClicked, OnSpeedupButtonClicked,
           AttemptUpgradeNoForce, AttemptImmediateDelivery, StartPremiumPurchase,
           StartSpeedupPurchase, GoToFinishedTimedUpgrade, RefreshSelectedUpgrade,
           CenterScrollView);
}

namespace {

using Category = UpgradesScreenScript::Category;

// The key is text, while cameraView counts from 0: "3" stands for button Upgrade03, the name
// "Saddle" and view 2. Keys, button ids and names are each compared exactly, so each must stay
// unique.
constexpr std::array<Category, 7> Categories = {{
    {"1", "Upgrade01", "Harness", 0},
    {"2", "Upgrade02", "Bridle", 1},
    {"3", "Upgrade03", "Saddle", 2},
    {"4", "Upgrade04", "Stirrup", 3},
    {"5", "Upgrade05", "Whip", 4},
    {"6", "Upgrade06", "Shoes", 5},
    {"7", "Upgrade07", "Bit", 6},
}};

// The requirement that a race refused, and the category that helps it most.
constexpr std::pair<std::string_view, std::string_view> CategoryForRequirement[] = {
    {"Acceleration", "3"}, {"Stamina", "5"}, {"Finish", "6"}};
constexpr std::string_view FirstCategory = "1";
constexpr std::string_view SecondCategory = "2";
constexpr double BarnWait = 5;

// Returns the first match, or null. The pointer leads into the constant table, so it stays valid
// for the whole run.
const Category* FindCategory(auto matches) {
  const auto found = std::ranges::find_if(Categories, matches);
  return found == Categories.end() ? nullptr : &*found;
}

// Read afresh at each use and not stored, so a redraw or a payment follows the region of that
// moment. Without a RegionDataManager the active horse's tier stands in for it.
int CurrentRegion() {
  return RegionDataManager::Instance ? RegionDataManager::Instance->CUR_REGION
                                     : UserHorseManager::GetActiveHorseTier();
}

// Needs a UserDataManager with its userData loaded; neither is tested here.
User& Player() { return *UserDataManager::Instance->userData; }

// The wallet names a payment by the level's name followed by its number, as "Harness3".
std::string ItemId(const Upgrade& upgrade) { return upgrade.name + std::to_string(upgrade.level); }

// Grouped, and nothing for 0.
std::string Price(int amount) { return NumberFormat::Format(amount, "#,###"); }

// The one source for the price of a wait. The label, the question and the charge all use it, so
// the same span gives the same price everywhere.
int PriceOfWait(TimeSpan span) { return Utils::EconomyUtils::GetPremiumCostFromTimeSpan(span); }

}  // namespace

// The inverse of GetCategoryFromButtonId: "2" gives "Upgrade02", while "8" is logged and gives
// nothing.
std::optional<std::string> UpgradesScreenScript::GetButtonIdFromCategory(
    std::string_view category) {
  if (const Category* found =
          FindCategory([&](const Category& each) { return each.key == category; })) {
    return std::string(found->buttonId);
  }
  Logger::Error(fmt::format("Requested button upgrade id for bad upgrade category: {}", category));
  return std::nullopt;
}

std::optional<std::string> UpgradesScreenScript::GetCategoryFromButtonId(
    std::string_view buttonId) {
  if (const Category* found =
          FindCategory([&](const Category& each) { return each.buttonId == buttonId; })) {
    return std::string(found->key);
  }
  Logger::Error(
      fmt::format("Requested button upgrade category for bad upgrade button id: {}", buttonId));
  return std::nullopt;
}

// Opening and closing

void UpgradesScreenScript::Start() {
  // Hidden at once, because the routine that decides about the warning may first have to wait for
  // the barn.
  if (TierWarningContainer) TierWarningContainer->SetActive(false);
  TimedUpgradeManager::OnTimedUpgradeFinished.Subscribe(
      this, &UpgradesScreenScript::OnTimedUpgradeFinished);
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();
  StartRoutine(SetUpWhenTheBarnIsThere());
}

void UpgradesScreenScript::OnDestroy() {
  // The signal is static and outlives the screen; left subscribed, it would call into a destroyed
  // object.
  TimedUpgradeManager::OnTimedUpgradeFinished.Unsubscribe(this);
  if (BarnHelpers::Instance) BarnHelpers::Instance->DisableUpgradeCameras();
}

// At start-up the screen can arrive in the same frame as the scene of the barn, before it.
Routine UpgradesScreenScript::SetUpWhenTheBarnIsThere() {
  if (!BarnHelpers::Instance) {
    // The wait has a limit, so a barn that never comes does not keep the screen from being set up.
    // For that reason the barn is tested again at each use below.
    const double giveUpAt = Time::RealNow() + BarnWait;
    co_await Until([giveUpAt] { return BarnHelpers::Instance || Time::RealNow() >= giveUpAt; });
  }
  // Must follow the wait: UpgradeSelect turns on a close-up camera only if the barn exists, so an
  // earlier call would miss it.
  FlipToBestPurchase();
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();

  const auto horse = UserHorseManager::GetActiveHorse();
  // The region needs a horse of at least its own tier: in region 3 an active horse of tier 2
  // brings up the warning, and so does having no active horse. The name label is then left alone.
  if (!horse || horse->tier() < CurrentRegion()) {
    SetShown(TierWarningContainer, true);
    co_return;
  }
  SetShown(TierWarningContainer, false);
  HorseNameLabel->SetText(LocalizedString::Verbatim(horse->name()).ToUpper());
}

// Picks the opening category in a fixed order: a deep link, then the requirement that a race
// refused, then the first category or, when that one waits for the championship, the second.
void UpgradesScreenScript::FlipToBestPurchase() {
  Helpers* helpers = Helpers::instance.Get();
  if (!helpers) return UpgradeSelect(std::string(FirstCategory));

  if (!helpers->upgradeDeepLink.empty()) {
    // The exchange empties the link as it is read, so it steers one opening only. The requirement
    // is dropped with it; otherwise it would steer the next opening.
    const std::string link = std::exchange(helpers->upgradeDeepLink, {});
    helpers->lastRequirement.clear();
    if (const Category* found =
            FindCategory([&](const Category& each) { return each.name == link; })) {
      UpgradeSelect(std::string(found->key));
    }
    return;
  }

  const std::string requirement = std::exchange(helpers->lastRequirement, {});
  std::string choice(FirstCategory);
  // A requirement of "Stamina" gives category "5". A text that is not in the table, or none at
  // all, falls through to the test of the horse's level.
  const auto byRequirement = std::ranges::find(CategoryForRequirement, requirement,
                                               [](const auto& entry) { return entry.first; });
  if (byRequirement != std::end(CategoryForRequirement)) {
    choice = byRequirement->second;
  } else if (const auto horse = UserHorseManager::GetHorseByTier(CurrentRegion());
             horse &&
             horse->GetNextUpgradeLevel(FirstCategory) == UpgradeManager::FirstChampionshipLevel) {
    // The harness waits for the championship; the bridle is the next best for speed.
    choice = SecondCategory;
  }
  UpgradeSelect(choice);
}

// Choosing a category

void UpgradesScreenScript::UpgradeSelect(const std::string& forced) {
  // An empty argument keeps the current category and only redraws it, which is how the refreshes
  // use this method.
  if (!forced.empty()) _lastCategoryClicked = forced;
  RedrawDetails(_lastCategoryClicked);
  const Category* found =
      FindCategory([&](const Category& each) { return each.key == _lastCategoryClicked; });
  if (found && BarnHelpers::Instance) BarnHelpers::Instance->EnableUpgradeCamera(found->cameraView);
  HUDScript::UpdateBalances();
}

void UpgradesScreenScript::RefreshSelectedUpgrade() { UpgradeSelect({}); }

void UpgradesScreenScript::OnUpgradeClick(const std::string& buttonId) {
  AudioManager::ButtonSound();
  // An unknown button id leaves the selection as it was; the redraw below still happens.
  if (auto category = GetCategoryFromButtonId(buttonId))
    _lastCategoryClicked = std::move(*category);
  UpgradeSelect({});
}

void UpgradesScreenScript::CenterScrollView() {
  if (UpgradeScrollView) UpgradeScrollView->ResetPosition();
}

void UpgradesScreenScript::EnableButton(std::string_view buttonId, bool /*enabled*/) {
  const Ref<Object> found = GetObject().FindBelow(buttonId);
  if (const Ref<Button> button = found ? found->Get<Button>() : nullptr) button->SetEnabled(true);
}

// Null when the category has no further level. The handlers call this again when an answer arrives
// instead of keeping the pointer from the time of the question, so they act on the level that is
// next by then.
const Upgrade* UpgradesScreenScript::NextUpgrade(const std::string& category) const {
  return UpgradeManager::Instance->GetNextUpgrade(CurrentRegion(), category);
}

void UpgradesScreenScript::ShowTitleAndLevel(const Upgrade& upgrade) {
  title->SetText(iLoc::T(upgrade.name));
  level->SetText(iLoc::T("levelNumber", {"level", std::to_string(upgrade.level)}));
}

// Hides all the optional parts first and then shows those that fit one of three states: no level
// left, a delivery under way, or a level for sale. The lock of the championship is laid over the
// result at the end.
void UpgradesScreenScript::RedrawDetails(const std::string& category) {
  const int tier = CurrentRegion();
  const Upgrade* data = NextUpgrade(category);
  for (const Ref<Object>& part :
       {SpeedupButton, CashButton, PremiumButton, SpeedupDisplayContainer, LockedContainer}) {
    SetShown(part, false);
  }

  // With no level left, the title comes from the last level the horse has, and stays blank if the
  // region has no horse. Listeners get a null upgrade, so they must cope with one.
  if (!data) {
    StopCountdown();
    const auto horse = UserHorseManager::GetHorseByTier(tier);
    const Upgrade* last = horse ? UpgradeManager::Instance->GetUpgrade(
                                      tier, category, horse->GetLastUpgradeLevel(category))
                                : nullptr;
    title->SetText(last ? iLoc::T(last->name) : LocalizedString());
    level->SetText(iLoc::T("Max Level"));
    CashCost->SetText("");
    OnUpgradeSelected.Raise(nullptr, "");
    return;
  }

  const std::string buttonId = GetButtonIdFromCategory(category).value_or("");
  if (UpgradeManager::IsUpgradeInProgress(tier, category)) {
    OnUpgradeSelected.Raise(data, buttonId);
    SetShown(SpeedupDisplayContainer, true);
    SetShown(SpeedupButton, true);
    // Set before the two calls below, since both the offer's price and the countdown are worked
    // out from it.
    _upgradeFinishTime = UpgradeManager::GetCompletionTime(tier, category).value();
    SpeedupStatus->SetText(iLoc::T("REMAINING"));
    // A countdown that already runs is not started twice. When the player moves from one delivery
    // to another, the running routine picks up the new finish time on its next pass, within about
    // a second.
    if (!_shouldShowCountdown) {
      CheckForTargetedOffer();
      StartCountdown();
    }
  } else {
    if (data->cost_seasonal > 0 && CurrencyIconSprite) {
      CurrencyIconSprite->SetIconFromCollectibleType(CollectibleType::Seasonal);
    }
    StopCountdown();
    OnUpgradeSelected.Raise(data, buttonId);
    SetShown(CashButton, true);
    // A token price takes precedence over cash: with cost_seasonal 40 and cost_cash 500 the button
    // shows 40. The payment methods make the same choice, so a change here has to be made there
    // too.
    CashCost->SetText(Price(data->cost_seasonal > 0 ? data->cost_seasonal : data->cost_cash));
    if (data->cost_premium > 0) {
      SetShown(PremiumButton, true);
      PremiumCost->SetText(Price(data->cost_premium));
    }
    if (data->import_time > 0) {
      SetShown(SpeedupDisplayContainer, true);
      // import_time is in minutes and the formatter takes seconds: 90 minutes become 5400.
      WaitLength->SetText(UITimeFormatter::GetString(data->import_time * 60.0));
      SpeedupStatus->SetText(iLoc::T("DELIVERY TIME"));
    }
  }
  ShowTitleAndLevel(*data);

  // The championship's levels wait until it opens; a level bought with tokens does not.
  if (data->level >= UpgradeManager::FirstChampionshipLevel && data->cost_seasonal <= 0 &&
      RegionDataManager::Instance &&
      !RegionDataManager::Instance->IsChampionshipUnlockedInRegion(-1)) {
    // Comes last because the branches above may just have shown the delivery time, which a locked
    // level does not display.
    SetShown(SpeedupDisplayContainer, false);
    SetShown(LockedContainer, true);
  }
}

// The countdown of a delivery

void UpgradesScreenScript::StartCountdown() {
  // The flag goes up before the routine starts, because the routine's loop ends as soon as it
  // finds the flag down.
  _shouldShowCountdown = true;
  _countdown = StartRoutine(Countdown());
}

void UpgradesScreenScript::StopCountdown() {
  // Both steps are needed: the handle ends the routine, and the lowered flag lets RedrawDetails
  // start a new one later.
  _shouldShowCountdown = false;
  _countdown.Stop();
}

// Works out the time left from the clock on each pass instead of subtracting a second, so late
// frames do not add up to an error. The price of the speed-up is renewed with it.
Routine UpgradesScreenScript::Countdown() {
  while (_shouldShowCountdown) {
    _countdownSpan = _upgradeFinishTime - Wendrel::Utils::DateTime::Now();
    if (_countdownSpan.TotalSeconds() <= 0) break;
    WaitLength->SetText(UITimeFormatter::GetString(_countdownSpan));
    SpeedupCost->SetText(NumberFormat::Format(PriceOfWait(_countdownSpan), "N0"));
    co_await Seconds(1);
  }
  // Also reached when the time has run out, so that a later redraw may start a countdown again.
  _shouldShowCountdown = false;
}

// The offer appears only if the player cannot pay for the remaining wait and the last offer was
// for a lower tier. In region 3 a latest offer tier of 2 lets it through, and 3 holds it back.
void UpgradesScreenScript::CheckForTargetedOffer() {
  const int price = PriceOfWait(_upgradeFinishTime - Wendrel::Utils::DateTime::Now());
  if (Player().premium() < price && Player().latestTargetedOfferTier() < CurrentRegion() &&
      ScreenManager::Instance) {
    ScreenManager::Instance->ShowTargetedOfferScreen();
  }
}

// Questions

void UpgradesScreenScript::Ask(const std::function<void()>& ask) {
  // Stored before the popup opens. If the question is about "3" and the player then taps category
  // "5", the answer still buys for "3".
  _askedCategory = _lastCategoryClicked;
  ask();
}

void UpgradesScreenScript::ShowBusyPopup(const LocalizationKey& body) {
  ScreenManager::Instance->CreatePopup(iLoc::T("HORSE IS BUSY"), iLoc::T(body), true,
                                       PopupButton("OKAY"));
}

void UpgradesScreenScript::ShowTokensPopup() {
  ScreenManager::Instance->CreateFTUEPopup(LocalizationKey("lblNotEnoughTokens"),
                                           LocalizationKey("lblNotEnoughTokensBody"),
                                           PopupButton("OKAY!"), true);
}

// Checks the tokens first, then splits by delivery time: a level without one gets a plain
// confirmation, and one with a delivery offers a choice between paying for speed and waiting.
void UpgradesScreenScript::OnCashButtonClicked() {
  AudioManager::ButtonSound();
  const Upgrade* upgrade = NextUpgrade(_lastCategoryClicked);
  if (!upgrade) return;
  if (upgrade->cost_seasonal > 0 && Player().seasonal() < upgrade->cost_seasonal) {
    return ShowTokensPopup();
  }
  if (upgrade->import_time <= 0) {
    return Ask([this] {
      ScreenManager::Instance->CreateMiniPopup(
          iLoc::T("popupUpgradePurchaseConfirm"),
          PopupButton("YES", GetObject(), "AttemptUpgradeNoForce"));
    });
  }
  // A delivery under way blocks any further timed one if the configuration allows one at a time.
  // Otherwise it blocks only levels from the championship's first one upwards.
  const bool anyUnderWay =
      TimedUpgradeManager::Instance && TimedUpgradeManager::Instance->AreAnyUpgradesInProgress();
  const bool oneAtATime = WDRuntime::Instance && WDRuntime::Instance->Variables.oneUpgradeAtATime;
  if (oneAtATime && anyUnderWay) return ShowBusyPopup("horseUpgradeInProgress");
  if (anyUnderWay && upgrade->level >= UpgradeManager::FirstChampionshipLevel) {
    return ShowBusyPopup("horseChampionshipUpgradeInProgress");
  }
  const int minutes = upgrade->import_time;
  Ask([this, minutes] {
    ScreenManager::Instance->CreatePopup(
        iLoc::T("UPGRADE TIME"),
        iLoc::T("upgradeTimedPrompt",
                {"minutes", std::to_string(minutes), "cost",
                 std::to_string(PriceOfWait(TimeSpan::FromMinutes(minutes)))}),
        true, PopupButton("DELIVERNOW", GetObject(), "AttemptImmediateDelivery"),
        PopupButton("PURCHASEANDWAIT", GetObject(), "AttemptUpgradeNoForce"));
  });
}

void UpgradesScreenScript::OnPremiumButtonClicked() {
  AudioManager::ButtonSound();
  Ask([this] {
    ScreenManager::Instance->CreateMiniPopup(
        iLoc::T("popupUpgradePurchaseConfirm"),
        PopupButton("YES", GetObject(), "StartPremiumPurchase"));
  });
}

void UpgradesScreenScript::OnSpeedupButtonClicked() {
  AudioManager::ButtonSound();
  Ask([this] {
    ScreenManager::Instance->CreateMiniPopup(
        iLoc::T("popupSpeedupPurchaseConfirm"),
        PopupButton("YES", GetObject(), "StartSpeedupPurchase"));
  });
}

// Paying

void UpgradesScreenScript::AttemptUpgradeNoForce() { AttemptUpgrade(false); }

// Pays in tokens if the level has a token price, otherwise in cash. It deducts only when DoUpgrade
// reports a fitting. With a cost of 500 and no delivery time, the 500 is taken here; with a
// delivery of 30 minutes DoUpgrade takes it and returns false, so it is not taken twice.
void UpgradesScreenScript::AttemptUpgrade(bool forceFinish) {
  const Upgrade* upgrade = NextUpgrade(_askedCategory);
  if (!upgrade) return HUDScript::UpdateBalances();
  ResourceManager& wallet = *ResourceManager::Instance;
  if (upgrade->cost_seasonal <= 0) {
    // The cost is raised to at least 0 before the cast: as an unsigned number, -1 would become
    // 4294967295 and no balance would reach it.
    if (Player().cash() >= static_cast<uint32_t>(std::max(upgrade->cost_cash, 0))) {
      const int cost = upgrade->cost_cash;
      const std::string itemId = ItemId(*upgrade);
      if (DoUpgrade(upgrade, forceFinish)) {
        wallet.DeductCash(cost, ResourceManager::Category::Upgrade, itemId);
      }
      return HUDScript::UpdateBalances();
    }
  } else if (Player().seasonal() >= upgrade->cost_seasonal) {
    const int cost = upgrade->cost_seasonal;
    const std::string itemId = ItemId(*upgrade);
    if (DoUpgrade(upgrade, forceFinish)) {
      wallet.DeductSeasonal(cost, ResourceManager::Category::Upgrade, itemId);
    }
    return HUDScript::UpdateBalances();
  }
  // Only a balance that is too small gets this far, whichever currency the level costs.
  HUDScript::UpdateBalances();
  if (upgrade->cost_seasonal > 0) return ShowTokensPopup();
  wallet.CreateInsufficientCashPopup("upgradeNotEnoughCash", "upgradeNeedCashToPurchase");
}

// False does not mean failure: it is also the result when a delivery has begun and been paid for.
// Only after true does the caller owe the deduction. With forceFinish set, false can only mean a
// null upgrade.
bool UpgradesScreenScript::DoUpgrade(const Upgrade* upgrade, bool forceFinish) {
  if (!upgrade) return false;
  if (forceFinish || upgrade->import_time <= 0) {
    if (AchievementManager::Instance) {
      AchievementManager::Instance->SetAchievementComplete(AchievementManager::ACH_FIRST_UPGRADE);
    }
    // The level is fitted before the redraw, so that the redraw shows the level after it.
    UpgradeManager::Instance->Fit(*upgrade);
    UpgradeSelect({});
    StartRoutine(DoCompletionEffects());
    return true;
  }
  NotificationManager::ScheduleUpgradeNotification(*upgrade);
  // Begins the delivery and then takes the price here, because the caller sees false and deducts
  // nothing.
  TimedUpgradeManager::Instance->BeginUpgrade(*upgrade);
  ResourceManager& wallet = *ResourceManager::Instance;
  if (upgrade->cost_seasonal > 0) {
    wallet.DeductSeasonal(upgrade->cost_seasonal, ResourceManager::Category::Upgrade,
                          ItemId(*upgrade));
  } else {
    wallet.DeductCash(upgrade->cost_cash, ResourceManager::Category::Upgrade, ItemId(*upgrade));
  }
  if (AudioManager::instance) AudioManager::instance->PlayHorseSnort();
  // Redraws a moment later, which turns the purchase view into the one with the countdown.
  CallLater(RefreshDelay, "RefreshSelectedUpgrade");
  return false;
}

// The bounces follow one another: with a step of 0.3 seconds they start after about 0.3, 0.6 and
// 0.9 seconds. Each part is tested after its wait, just before it is used.
Routine UpgradesScreenScript::DoCompletionEffects() {
  if (AudioManager::instance) AudioManager::instance->PlayDingNeigh();
  for (const AnyObject& part : {AnyObject(CashButton), AnyObject(title), AnyObject(level)}) {
    co_await Seconds(EffectStep);
    if (part) UIUtils::PunchScale(part, {}, UIUtils::PunchTime, this);
  }
}

// The premium price replaces both the normal price and the delivery, so nothing else is deducted.
void UpgradesScreenScript::StartPremiumPurchase() {
  const Upgrade* upgrade = NextUpgrade(_askedCategory);
  if (!upgrade) return;
  const int price = upgrade->cost_premium;
  if (Player().premium() < price) {
    return ResourceManager::Instance->CreateInsufficientHorseshoesPopup(
        "upgradeNeedHorseshoes", "upgradeNeedHorseshoesToPurchase");
  }
  const std::string name = upgrade->name;
  const std::string itemId = ItemId(*upgrade);
  // The result can be ignored: the upgrade is not null and the finish is forced, so this fits the
  // level and returns true.
  DoUpgrade(upgrade, true);
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("upgradeCompleted", {"upgrade", iLoc::T(name).ToString()}), PopupButton("OKAY!"));
  ResourceManager::Instance->DeductPremium(price, ResourceManager::Category::Upgrade, itemId);
  CallLater(RefreshDelay, "RefreshSelectedUpgrade");
}

// A speed-up buys the rest of the delivery that is under way, and nothing else: when that delivery
// has arrived while the question was open, there is nothing left to buy.
void UpgradesScreenScript::StartSpeedupPurchase() {
  const auto underWay = UpgradeManager::FindInProgressUpgrade(CurrentRegion(), _askedCategory);
  if (!underWay) return RefreshSelectedUpgrade();
  // Priced by the time left when the player answers, not when the question opened. The empty
  // callback below means no normal price is charged, as that was taken when the delivery began.
  const int price = PriceOfWait(underWay->completionDate - Wendrel::Utils::DateTime::Now());
  TrySpeedUpPurchase(_askedCategory, price, "upgradeCompletedImmediately",
                     "upgradeNeedHorseshoesToSpeedUp", {});
}

// Buys a level and its whole delivery time together, before any delivery has begun. It therefore
// costs two payments: the normal price through the callback, and the wait in premium currency. A
// level of 800 cash whose wait costs 12 takes both sums.
void UpgradesScreenScript::AttemptImmediateDelivery() {
  const Upgrade* upgrade = NextUpgrade(_askedCategory);
  if (!upgrade) return;
  if (Player().cash() < static_cast<uint32_t>(std::max(upgrade->cost_cash, 0))) {
    return ResourceManager::Instance->CreateInsufficientCashPopup("upgradeNotEnoughCash",
                                                                  "upgradeNeedCashToPurchase");
  }
  const int price = PriceOfWait(TimeSpan::FromMinutes(upgrade->import_time));
  // Copied into the callback by value, so the callback does not depend on the upgrade pointer or
  // on what is next after the fitting.
  const bool inTokens = upgrade->cost_seasonal > 0;
  const int normalPrice = inTokens ? upgrade->cost_seasonal : upgrade->cost_cash;
  const std::string itemId = ItemId(*upgrade);
  TrySpeedUpPurchase(_askedCategory, price, "upgradeCompletedImmediately",
                     "upgradeNeedHorseshoesToSpeedUp", [inTokens, normalPrice, itemId] {
                       ResourceManager& wallet = *ResourceManager::Instance;
                       if (inTokens) {
                         wallet.DeductSeasonal(normalPrice, ResourceManager::Category::Upgrade,
                                               itemId);
                       } else {
                         wallet.DeductCash(normalPrice, ResourceManager::Category::Upgrade, itemId);
                       }
                     });
}

// Shared by both ways of skipping a wait. The order matters: the premium balance is checked before
// anything changes, then the level is fitted, and only then are the payments taken. Both callers
// pass _askedCategory by reference, so nothing called in between may assign it before its last use
// here.
void UpgradesScreenScript::TrySpeedUpPurchase(
    const std::string& category, int premiumCost, const LocalizationKey& successStr,
    const LocalizationKey& failKey, const std::function<void()>& onSpeedupAttemptSuccess) {
  if (Player().premium() < premiumCost) {
    return ResourceManager::Instance->CreateInsufficientHorseshoesPopup("upgradeNeedHorseshoes",
                                                                        failKey);
  }
  const Upgrade* upgrade = NextUpgrade(category);
  // Since the finish is forced, this fails only when the category has no next level; nothing has
  // been charged by then.
  if (!DoUpgrade(upgrade, true)) {
    ScreenManager::Instance->CreateMiniPopup(iLoc::T(failKey), PopupButton("OKAY"));
    return;
  }
  // The test is needed because a speed-up passes an empty function, and calling one throws.
  if (onSpeedupAttemptSuccess) onSpeedupAttemptSuccess();
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T(successStr, {"upgrade", iLoc::T(upgrade->name).ToString()}), PopupButton("OKAY!"));
  ResourceManager::Instance->DeductPremium(premiumCost, ResourceManager::Category::SpeedUp,
                                           ItemId(*upgrade));
  const int tier = CurrentRegion();
  // Only a delivery that had already begun has a record to close and a notification to cancel; an
  // immediate purchase has neither.
  if (UpgradeManager::IsUpgradeInProgress(tier, category)) {
    UpgradeManager::MarkUpgradeFinished(tier, category);
    NotificationManager::CancelUpgradeNotification(*upgrade);
  }
  StopCountdown();
  // The redraw inside DoUpgrade ran before the delivery was marked finished above, so the details
  // are drawn once more.
  CallLater(RefreshDelay, "RefreshSelectedUpgrade");
}

// A delivery that arrives while the screen is open

// The buttons on screen stay with the category on screen: only "EQUIP NOW!" goes to the delivered
// one, and the countdown stops only when it is the delivery's own.
void UpgradesScreenScript::OnTimedUpgradeFinished(int tier, const std::string& category) {
  // Remembered for the popup's button, whose handler takes no argument. A second arrival
  // overwrites it, so an older popup then leads to the newer category.
  _deliveredCategory = category;
  // Region and category must both match, because another region's delivery can have the same
  // category key.
  if (tier == CurrentRegion() && category == _lastCategoryClicked) {
    StopCountdown();
    SpeedupStatus->SetText(iLoc::T("DELIVERED!"));
    WaitLength->SetText(UITimeFormatter::GetString(0.0));
  }
  const Upgrade* next = UpgradeManager::Instance->GetNextUpgrade(tier, category);
  // The name comes from the category's next level; without one, the general word is used and
  // translated like a name.
  const std::string name = next ? next->name : "Upgrade";
  ScreenManager::Instance->CreatePopup(
      iLoc::T("COMPLETED"),
      iLoc::T("upgradeTimedUpgradeFinished", {"upgrade", iLoc::T(name).ToString()}), true,
      PopupButton("EQUIP NOW!", GetObject(), "GoToFinishedTimedUpgrade"));
}

// Selects the delivered category as a tap on its button would, so that the button shows it.
void UpgradesScreenScript::GoToFinishedTimedUpgrade() {
  const auto buttonId = GetButtonIdFromCategory(_deliveredCategory);
  const Ref<Object> found = buttonId ? GetObject().FindBelow(*buttonId) : nullptr;
  if (const Ref<UpgradeButton> button = found ? found->Get<UpgradeButton>() : nullptr) {
    return button->OnUpgradeSelected();
  }
  // Reached when the category has no button id, or no such button is found below this screen.
  UpgradeSelect(_deliveredCategory);
}
