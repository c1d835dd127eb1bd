/*
 * Keeps the strip of balances in step with the player's data and runs the energy bubble that opens
 * from it. Balance changes arrive at DoHUDUpdate, which calls one refresh step per currency; a
 * step compares the new amount with the one it last showed, picks its effects from the difference
 * and then stores the new amount. The bubble works beside this on a single flag: showing sets it,
 * hiding clears it, and the countdown routine runs for as long as it is set. Most features lean on
 * other managers and are skipped, or fall back to a plainer form, when one is absent.
 */
#include "game/ui/hud/HUDScript.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Panel.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/Helpers.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/TimedEnergyManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/ads/AdManager.h"
#include "game/economy/boxes/MysteryBoxHudComponent.h"
#include "game/economy/offers/HudSaleButtonComponent.h"
#include "game/economy/store/EnergyRefillPurchaseHelper.h"
#include "game/economy/widgets/Doober.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/widgets/NetStatusComponent.h"
#include "game/ui/widgets/SegmentBar.h"

namespace {

constexpr float CountTime = 2;
constexpr float CashPunchTime = 2;
constexpr float PunchTime = 0.3f;
constexpr float GainPunch = 0.1f;
constexpr float RechargeTick = 1;
// Above the screens that share the HUD's parent, whose depth is 0.
constexpr int OverScreensDepth = 1;
constexpr float RefillBarDelay = 0.25f;
constexpr float RefillBarStepTime = 0.01f;
constexpr std::string_view AmountFormat = "#,#";

// Null until the user data manager exists and holds a user. The cash, premium, token and energy
// refresh steps use the result untested, so they may run only after DoHUDUpdate has checked it.
User* Player() {
  return UserDataManager::Instance && UserDataManager::Instance->userData
             ? UserDataManager::Instance->userData.get()
             : nullptr;
}

// The cast has to come before the division: between integers, any amount from 0 to just below the
// maximum would give 0. Half of the maximum gives 0.5.
float EnergyFill(int energy) { return static_cast<float>(energy) / User::MaxEnergy; }

std::string Amount(double amount) { return NumberFormat::Format(amount, AmountFormat); }

}  // namespace

COMPONENT(HUDScript) {
  FIELDS(TokensModule, TokensLabel, CashLabel, PremiumLabel, BackButton, Container, AddCashButton,
         AddPremiumButton, EnergyPoppit, TimeUntilRecharge, StaminaBar, StaminaLabel,
         FullSizeRefillButton, DualEnergyRefillButtons, SaleButton, MysteryBoxComponent,
         CashDecreaseDoober, GoldDecreaseDoober, EnergyDecreaseDoober, TokenDecreaseDoober,
         CashIcon, GoldIcon, EnergyIcon, TokenIcon, NetworkStatus);
  OPTIONAL_FIELDS(StaminaSegmentBar);
  // The popups made below name their handler as text, such as "OnRefillEnergy", so renaming a
  // method means changing this list and that text together.
  HANDLERS(OnBackButtonPress, OnAddButtonPress, OnAddPremiumButtonPress, OnEnergyRefillPressed,
           OnRefillEnergy, OnWatchAdPressed, OnVideoComplete, HideEnergyPoppit, AnimateEnergyRefill,
           DebugAddFunds);
}

void HUDScript::Awake() {
  if (!Instance) Instance = this;
  ResourceManager::OnBalancesChanged.Subscribe(this, [this] { DoHUDUpdate(); });
}

void HUDScript::OnDestroy() {
  // A second HUD does not replace the first in Awake, so its end must not clear the first one's
  // entry.
  if (Instance == this) Instance = nullptr;
}

void HUDScript::Start() {
  if (const User* user = Player()) {
    _cashHudValue = user->cash();
    _premiumHudValue = user->premium();
    _tokenHudValue = user->seasonal();
  }
  EnergyPoppit->SetActive(false);
  HideHUD();
  DoHUDUpdate();
  // The amounts take the new language's separators, and the open energy bubble its words.
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) {
    // While the amounts are unchanged, the refresh steps take their plain write, which formats the
    // text anew without a count or a flyer.
    DoHUDUpdate();
    if (!_isEnergyPoppitShown) return;
    // The routine writes its text before its first wait, so a fresh one brings the new words
    // without sitting out the rest of the running tick.
    _countdown.Stop();
    _countdown = StartRoutine(CountDownToRecharge());
  });
}

void HUDScript::Update() {
  if (!Input::KeyWentDown(Key::Back)) return;
  // The back key stands in for the back button, so it counts only when that button is on show, and
  // not during a race. Without a Helpers instance no race is assumed.
  const bool inRace = Helpers::instance && Helpers::instance->IsInRace;
  if (!inRace && IsBackButtonVisible() && !_isHidden) OnBackButtonPress();
}

void HUDScript::ShowHUD() {
  if (_isHidden) {
    _isHidden = false;
    MysteryBoxComponent->isVisible = true;
    NetworkStatus->_isVisible = true;
    Container->SetActive(true);
    // Balance changes go on calling DoHUDUpdate while the HUD is hidden, so a drop may have
    // started a flyer in the meantime. The reset comes before the update below, which may start a
    // new one.
    for (const auto& doober :
         {CashDecreaseDoober, GoldDecreaseDoober, EnergyDecreaseDoober, TokenDecreaseDoober}) {
      doober->Reset();
    }
    DoHUDUpdate();
  }
  // Outside the test above on purpose: pressing an add button hides that button, and this brings
  // it back even if the HUD itself was visible all along.
  SetAddButtonVisibility(true);
}

void HUDScript::HideHUD() {
  if (_isHidden) return;
  _isHidden = true;
  MysteryBoxComponent->isVisible = false;
  NetworkStatus->_isVisible = false;
  Container->SetActive(false);
}

void HUDScript::DoHUDUpdate() {
  User* user = Player();
  if (!user) return;
  RefreshCash();
  RefreshPremium();
  RefreshEnergy();
  RefreshTokens();
  MysteryBoxComponent->BoxRefresh();
  SaleButton->Refresh();
  // The grouped format writes nothing for zero.
  if (user->cash() == 0) CashLabel->SetText("0");
  if (user->premium() == 0) PremiumLabel->SetText("0");
  if (user->seasonal() == 0) TokensLabel->SetText("0");
  if (user->energy() > User::MaxEnergy) {
    // The cap is written back to the player's data, not just to the label. At MaxEnergy + 3,
    // RefreshEnergy has already shown the surplus; ShowEnergy then also stores MaxEnergy as the
    // old amount, so the next update does not take the correction for a drop.
    user->SetEnergy(User::MaxEnergy);
    // Shown as corrected, not as it was found, and without a flyer.
    ShowEnergy(User::MaxEnergy);
  }
  // Raised on each update that has a player, even when no amount changed, and last, so that the
  // labels are already set.
  ScreenManager::RaiseScreenChange();
}

// From 500 to 300 the label counts down and a flyer starts at the icon; from 300 to 500 it counts
// up and the icon is punched instead. Equal amounts, or no screen manager to run the count, lead
// to a plain write.
void HUDScript::RefreshCash() {
  const uint32_t cash = Player()->cash();
  _cashHudValue = cash;
  // 0 stands for "nothing shown yet", so a rise from an empty wallet is written at once.
  if (_oldCashAmount != 0 && _oldCashAmount != cash && ScreenManager::Instance) {
    ScreenManager::Instance->AnimateText(CashLabel, _oldCashAmount, cash, CountTime, 0);
    if (cash < _oldCashAmount) {
      CashDecreaseDoober->DecreaseDoober(Doober::DooberType::CASH, CashIcon->Position());
    } else {
      UIUtils::PunchScale(CashIcon, Vec3(GainPunch), CashPunchTime);
    }
  } else {
    CashLabel->SetText(Amount(cash));
  }
  // Stored now and not when the count ends. If 500 drops to 300 and then to 250 during the count,
  // the second count starts from 300, whatever the label shows at that moment.
  _oldCashAmount = cash;
}

void HUDScript::RefreshPremium() {
  const int premium = Player()->premium();
  _premiumHudValue = premium;
  // Here -1 marks "nothing shown yet", so 0 is an ordinary amount: unlike cash, a rise from 0 to
  // 10 is counted and punches the icon.
  if (_oldGoldAmount != -1 && _oldGoldAmount != premium && ScreenManager::Instance) {
    ScreenManager::Instance->AnimateText(PremiumLabel, _oldGoldAmount, premium, CountTime, 0);
    if (premium < _oldGoldAmount) {
      GoldDecreaseDoober->DecreaseDoober(Doober::DooberType::GOLD, GoldIcon->Position());
    } else {
      UIUtils::PunchScale(GoldIcon, Vec3(GainPunch), PunchTime);
    }
  } else {
    PremiumLabel->SetText(Amount(premium));
  }
  _oldGoldAmount = premium;
}

void HUDScript::RefreshTokens() {
  const auto status = TimedSeasonManager::GetSeasonStatus();
  if (status == TimedSeasonManager::Status::COMPLETED ||
      status == TimedSeasonManager::Status::EXPIRED) {
    // The old token amount is left alone, so when the module shows again the next change is
    // measured from the amount it last displayed.
    TokensModule->SetActive(false);
    return;
  }
  TokensModule->SetActive(true);
  const int tokens = Player()->seasonal();
  _tokenHudValue = tokens;
  if (_oldTokenAmount != -1 && _oldTokenAmount != tokens && ScreenManager::Instance) {
    ScreenManager::Instance->AnimateText(TokensLabel, _oldTokenAmount, tokens, CountTime, 0);
    if (tokens < _oldTokenAmount) {
      TokenDecreaseDoober->DecreaseDoober(Doober::DooberType::TOKEN, TokenIcon->Position());
    } else {
      UIUtils::PunchScale(TokenIcon, Vec3(GainPunch), PunchTime);
    }
  } else {
    TokensLabel->SetText(Amount(tokens));
  }
  _oldTokenAmount = tokens;
}

void HUDScript::RefreshEnergy() {
  const int energy = Player()->energy();
  // Energy is not counted up or down: a drop starts a flyer and a rise is simply written. The
  // comparison must precede ShowEnergy, which overwrites the old amount.
  if (_oldEnergyAmount != -1 && energy < _oldEnergyAmount && EnergyIcon) {
    EnergyDecreaseDoober->DecreaseDoober(Doober::DooberType::ENERGY, EnergyIcon->Position());
  }
  ShowEnergy(energy);
}

void HUDScript::ShowEnergy(int energy) {
  StaminaLabel->SetText(std::to_string(energy));
  StaminaBar->SetFillAmount(EnergyFill(energy));
  _oldEnergyAmount = energy;
}

void HUDScript::EnableBackButton() { BackButton->SetActive(true); }

void HUDScript::DisableBackButton() { BackButton->SetActive(false); }

bool HUDScript::IsBackButtonVisible() const { return BackButton && BackButton->IsActive(); }

void HUDScript::SetAddButtonVisibility(bool vis) {
  if (AddCashButton) AddCashButton->SetActive(vis);
  if (AddPremiumButton) AddPremiumButton->SetActive(vis);
}

void HUDScript::OnBackButtonPress() {
  AudioManager::ButtonSound();
  if (ScreenManager::Instance) ScreenManager::Instance->GoBack(false);
}

void HUDScript::OnAddButtonPress() {
  AudioManager::ButtonSound();
  AddCashButton->SetActive(false);
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyCashScreen();
}

void HUDScript::OnAddPremiumButtonPress() {
  AudioManager::ButtonSound();
  AddPremiumButton->SetActive(false);
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyPremiumScreen();
}

void HUDScript::ShowEnergyPoppit() {
  const User* user = Player();
  // Full energy leaves nothing to count down to, and a bubble that is already open is not opened
  // again.
  if (!user || user->energy() > User::MaxEnergy - 1 || _isEnergyPoppitShown) return;
  _isEnergyPoppitShown = true;
  EnergyPoppit->SetActive(true);
  SetDrawnOverScreens(true);
  UIUtils::PunchScale(EnergyPoppit, {}, PunchTime);
  const bool adsForEnergy =
      WDRuntime::Instance && WDRuntime::Instance->Variables.enableAdsForEnergy;
  // Exactly one of the two button layouts is active. Without a runtime configuration it is the
  // single refill button, with no ad offered.
  DualEnergyRefillButtons->SetActive(adsForEnergy);
  FullSizeRefillButton->SetActive(!adsForEnergy);
  // One countdown at a time, also when the bubble was closed and opened within a second.
  _countdown.Stop();
  _countdown = StartRoutine(CountDownToRecharge());
  AudioManager::ButtonSound();
}

void HUDScript::HideEnergyPoppit() {
  // Clearing the flag is what ends the countdown, but the routine notices it only when its current
  // wait is over, up to RechargeTick later.
  _isEnergyPoppitShown = false;
  EnergyPoppit->SetActive(false);
  SetDrawnOverScreens(false);
}

// The HUD was made before the screens beside it, which are drawn over it. The open bubble hangs
// below the strip into the screen, and its close control must not lie under the screen's buttons.
void HUDScript::SetDrawnOverScreens(bool over) {
  if (const Ref<Panel> panel = GetObject().Get<Panel>())
    panel->SetDepth(over ? OverScreensDepth : 0);
}

Routine HUDScript::CountDownToRecharge() {
  while (_isEnergyPoppitShown) {
    const std::string time = TimedEnergyManager::Instance
                                 ? TimedEnergyManager::Instance->GetTimeStringUntilNextRecharge()
                                 : std::string();
    TimeUntilRecharge->SetText(iLoc::T("EnergyRefillIn", {"time", time}));
    co_await Seconds(RechargeTick);
    const User* user = Player();
    // Hiding the bubble clears the flag that the loop tests, so the countdown ends itself once the
    // energy is full.
    if (user && user->energy() > User::MaxEnergy - 1) HideEnergyPoppit();
  }
}

void HUDScript::OnEnergyRefillPressed() {
  AudioManager::ButtonSound();
  if (!ScreenManager::Instance) return;
  // Nothing is bought yet; the purchase starts in OnRefillEnergy, when the popup's button calls
  // it.
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupRefillPrompt"),
                                           PopupButton("YES!", GetObject(), "OnRefillEnergy"));
}

void HUDScript::OnRefillEnergy() {
  EnergyRefillPurchaseHelper helper("hud", {}, {});
  helper.PurchaseEnergyRefill();
}

void HUDScript::OnWatchAdPressed() {
  // This list only goes along with the ad request. The energy itself is added in OnVideoComplete,
  // so the two amounts of 1 have to be changed together.
  const ResourceList rewards{{{ResourceType::Item, "energy", 1}}};
  // A missing ad manager is handled as a failed video, so the player still gets an answer.
  if (!AdManager::Instance) return OnVideoComplete(false);
  // The result comes back later, when the HUD may be gone, so the callback keeps a Ref and tests
  // it before use.
  AdManager::Instance->ShowVideoAd(
      [hud = Ref<HUDScript>(this)](bool success) {
        if (hud) hud->OnVideoComplete(success);
      },
      rewards, "HUD-Energy");
}

void HUDScript::OnVideoComplete(bool success) {
  if (success && ResourceManager::Instance) {
    ResourceManager::Instance->AddEnergy(1, ResourceManager::Category::ADS, "HUD");
  }
  // The energy has been added by now, so without a screen manager only the message is left out.
  if (!ScreenManager::Instance) return;
  const LocalizedString body =
      success ? iLoc::T("popupEarnedOneEnergy")
              : iLoc::T("popupEnergyRefillFail") +
                    LocalizedString::Verbatim(" Connection error to ad manager.");
  ScreenManager::Instance->CreateMiniPopup(body, PopupButton("OKAY"));
}

// The refill is granted right here and does not wait for the popup's button, which only plays the
// bar animation. The grant flag is set but not tested, so the caller decides whether the grant is
// due.
void HUDScript::ShowFirstTimeEnergyRefill() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->CreateFTUEPopup(
        LocalizationKey("tutFirstOutOfEnergyTitle"), LocalizationKey("tutFirstOutOfEnergyBody"),
        PopupButton("THANKS!", GetObject(), "AnimateEnergyRefill"), /*allowClose=*/false,
        /*showFbConnect=*/false);
  }
  if (ResourceManager::Instance) {
    ResourceManager::Instance->RefillEnergy(ResourceManager::Category::Gift,
                                            "firstTimeEnergyGrant");
  }
  if (User* user = Player()) user->SetFirstTimeEnergyGrant(true);
}

void HUDScript::AnimateEnergyRefill() { StartRoutine(AnimateEnergyBar()); }

// The bar jumps by whole bars towards its target, so it shows empty or full for a step before it
// settles: the fill is held between 0 and 1.
Routine HUDScript::AnimateEnergyBar() {
  const User* user = Player();
  if (!user) co_return;
  const int energy = user->energy();
  StaminaLabel->SetText(std::to_string(energy));
  const float target = EnergyFill(energy);
  co_await Seconds(RefillBarDelay);
  const Ref<Sprite> bar = StaminaBar;
  if (!bar) co_return;
  // The direction is chosen once because a step overshoots. With a target of 0.75, a bar at 0.25
  // goes to 1, waits one step and is then set to 0.75; choosing anew after each step would swing
  // it between 1 and 0 without end.
  const bool rising = bar->FillAmount() < target;
  while (bar && (rising ? bar->FillAmount() < target : bar->FillAmount() > target)) {
    bar->SetFillAmount(bar->FillAmount() + (rising ? 1.f : -1.f));
    co_await Seconds(RefillBarStepTime);
  }
  // The loop leaves the bar at an end of its range, so the exact fill is set here. The bar is
  // tested again because it may have gone during a wait.
  if (bar) bar->SetFillAmount(target);
}
