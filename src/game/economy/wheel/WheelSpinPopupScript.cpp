/*
 * Leads the player through spin, prize and collection, with inputLocked deciding when a tap on the
 * screen counts. A tap uses the free spin, then an owed one, and only then starts a purchase; all
 * three paths meet in StartSpin, whose callback OnWheelSpinDone pays the prize and fills the
 * panel. Collecting pays nothing more: it plays the effects and, after a wait, calls Initialize,
 * which turns to the premium face when no free spin is left and unlocks the screen. The count of
 * owed spins lives in the platform settings, so it outlasts this object.
 */
#include "game/economy/wheel/WheelSpinPopupScript.h"

#include <cmath>
#include <utility>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/wheel/ConsecutivePlayBonusCalculator.h"
#include "game/economy/wheel/DynamicPrizeDataManager.h"
#include "game/economy/wheel/PrizeWheelManager.h"
#include "game/economy/widgets/CurrencyRewardIcon.h"
#include "game/economy/widgets/DooberLarge.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "platform/Platform.h"

namespace PrizeWheel {

COMPONENT(WheelSpinPopupScript) {
  FIELDS(NumFreeSpinsLabel, TimeRemainLabel, FinalRewardLabel, FinalRewardIcon,
         OriginalRewardAmount, OriginalLoyaltyAmount, PrizeContainer, TapToSpinContainer,
         GoldTapToSpinContainer, CloseButton, Doober, DayOneComponent, NextBonusLabel);
  // RefreshGoldPanel tests both of these before use; the labels above are used without a test.
  OPTIONAL_FIELDS(SpinPriceLabel, OwedSpinLabel);
  HANDLERS(OnScreenClicked, OnCollectRewardsClicked, OnCloseClicked);
}

namespace {

using Calculator = ConsecutivePlayBonusCalculator;

constexpr int FewHorseshoes = 6;
constexpr int SomeHorseshoes = 10;
constexpr int ManyCash = 100000;
constexpr int FewFlyers = 4;
constexpr int SomeFlyers = 8;
constexpr int ManyFlyers = 16;
constexpr float CollectPunch = 0.15f;
constexpr float CollectPunchTime = 0.3f;

// Null when there is no manager or no user data yet, so callers test the result.
std::shared_ptr<User> Player() {
  return UserDataManager::Instance ? UserDataManager::Instance->userData : nullptr;
}

// The sprite by the prize table's name, or the kit's icon where no such art has been made.
void SetSpriteOr(Sprite& sprite, std::string_view name, std::string_view fallback) {
  sprite.SetSprite(SpriteAtlas::Find(name) ? name : fallback);
}

void AddOwedSpins(int change) {
  auto& settings = platform::Current().Settings();
  // The count is held at zero or above, so a decrease with nothing owed leaves no debt for the
  // next purchase.
  settings.SetInt(WheelSpinPopupScript::OwedSpinsKey,
                  std::max(0, settings.GetInt(WheelSpinPopupScript::OwedSpinsKey) + change));
}

}  // namespace

// Rules

WheelSpinPopupScript::Payout WheelSpinPopupScript::PayPrize(const CollectibleReward& prize,
                                                            int consecutiveDaysPlayed) {
  Payout payout;
  const int weeks = Calculator::WeeksPlayed(consecutiveDaysPlayed);
  payout.bonus = Calculator::CalculateBonus(weeks);
  payout.nextBonus = Calculator::CalculateBonus(weeks + 1);
  // The bonus multiplies the prize's own amount, and the result is what gets added to the balance.
  payout.amount = Calculator::ApplyBonus(prize.Amount, payout.bonus);
  // Named by the amount before the bonus, so a prize of 2500 is "Cash-2500" at any bonus.
  payout.itemId =
      std::string(CollectibleTypeName(prize.Item.ItemType)) + "-" + std::to_string(prize.Amount);
  const auto& resources = ResourceManager::Instance;
  // granted stays false for other types and when there is no ResourceManager, while amount and the
  // bonuses are filled in either way.
  switch (prize.Item.ItemType) {
    case CollectibleType::Premium:
      if (resources)
        resources->AddPremium(payout.amount, ResourceManager::Category::DailyBonus, payout.itemId);
      payout.granted = static_cast<bool>(resources);
      break;
    case CollectibleType::Cash:
      if (resources)
        resources->AddCash(payout.amount, ResourceManager::Category::DailyBonus, payout.itemId);
      payout.granted = static_cast<bool>(resources);
      break;
    default:
      Logger::Warning("HAVEN'T IMPLEMENTED SEASONAL CURRENCY YET!");
      break;
  }
  return payout;
}

std::string WheelSpinPopupScript::BonusText(float bonus) {
  return NumberFormat::Format(bonus, BonusFormat) + "x";
}

// For premium, 5 gives 4 flyers, 6 to 10 give 8, and 11 gives 16. For cash, 100000 still gives 4
// and anything above it 16. The caller passes the amount with the bonus included.
int WheelSpinPopupScript::FlyerCount(CollectibleType type, int amount) {
  if (type == CollectibleType::Premium) {
    if (amount < FewHorseshoes) return FewFlyers;
    return amount <= SomeHorseshoes ? SomeFlyers : ManyFlyers;
  }
  if (type == CollectibleType::Cash) return amount <= ManyCash ? FewFlyers : ManyFlyers;
  return 0;
}

int WheelSpinPopupScript::OwedPaidSpins() {
  return platform::Current().Settings().GetInt(OwedSpinsKey);
}

// Life

void WheelSpinPopupScript::Start() {
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }
  if (AudioManager::instance) AudioManager::instance->StopBackgroundMusic();
  if (HUDScript::Instance) {
    HUDScript::Instance->ShowHUD();
    HUDScript::Instance->DisableBackButton();
  }
  // Has to come before MakeWheel, because the wheel fills its faces from this manager when it
  // wakes.
  DynamicPrizeDataManager::Ensure();
  MakeWheel();
  if (WDStoreItemManager::Instance)
    spinItem = WDStoreItemManager::Instance->GetFirstStoreItemByTag(WDStoreItemTag::spin);
  if (BarnHelpers::Instance) BarnHelpers::Instance->Disable3dCameras();

  Doober->SetActive(false);
  PrizeContainer->SetActive(false);
  TapToSpinContainer->SetActive(true);
  GoldTapToSpinContainer->SetActive(false);
  const auto user = Player();
  const int freeSpins = user ? user->freeSpins() : 0;
  NumFreeSpinsLabel->SetText(std::to_string(freeSpins));
  // With no free spin to use, Initialize below goes straight on to the premium face.
  if (freeSpins <= 0) hasDoneFreeSpin = true;
  // Filled at once, since Update would leave the label stale for its first second.
  RefreshTimeRemaining();
  Initialize();
}

void WheelSpinPopupScript::MakeWheel() {
  const auto wheelTemplate =
      WDCore::AssetLoader::Load<Object>(std::string(PrizeWheelManager::PrefabPath));
  if (wheelTemplate) _Wheel = Instantiate(wheelTemplate);
  // The barn's scene may still be loading in place of the others: the wheel goes with this screen.
  if (_Wheel) _Wheel->KeepAcrossLoads();
  if (_Wheel) prizeWheelManager = _Wheel->Get<PrizeWheelManager>();
  if (!prizeWheelManager) Logger::Error("Error instantiating prize wheel");
}

void WheelSpinPopupScript::OnDestroy() {
  if (AudioManager::instance) AudioManager::instance->PlayBackgroundMusic();
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableLastCamera();
  // The wheel is kept across scene loads and is no part of this object, so it has to be destroyed
  // explicitly.
  if (_Wheel) _Wheel->Destroy();
}

// Runs at the start and again after each collected prize. With a free spin still unused it leaves
// the panels that Start has set; with none left it turns the wheel and opens the gold panel.
void WheelSpinPopupScript::Initialize() {
  PrizeContainer->SetActive(false);
  rewardCollectedInputLock = false;
  const auto user = Player();
  if (user && user->freeSpins() > 0) {
    // A daily reset during a paid spin brings a free one while the paid face shows: the player is
    // let go, and the wheel opens on its free face next time.
    if (hasDoneFreeSpin) {
      SetInputLocked(false);
      CloseButton->SetActive(true);
    }
    return;
  }
  // Locked for the 3 seconds of the turn, so that no tap can start a spin on a moving mount. The
  // callback below unlocks it.
  SetInputLocked(true);
  CloseButton->SetActive(false);
  TapToSpinContainer->SetActive(false);
  // Without a wheel there is no turn whose end could unlock the screen, so the way out is opened
  // here.
  if (!prizeWheelManager) {
    SetInputLocked(false);
    CloseButton->SetActive(true);
    return;
  }
  // Set before any paid spin, as it selects both the face that turns and the list the prize is
  // drawn from. After a paid spin the mount is already round, and the call serves to bring the
  // gold panel back.
  prizeWheelManager->SetIsSpinPremium(true);
  prizeWheelManager->RotateToPremium(
      [this] {
        hasDoneFreeSpin = true;
        RefreshGoldPanel();
        GoldTapToSpinContainer->SetActive(true);
        SetInputLocked(false);
        CloseButton->SetActive(true);
      },
      PremiumTurnSeconds);
}

void WheelSpinPopupScript::RefreshGoldPanel() {
  // An owed spin costs nothing more, so its notice takes the place of the price.
  const bool owed = OwedPaidSpins() > 0;
  if (OwedSpinLabel) OwedSpinLabel->SetActive(owed);
  if (SpinPriceLabel) {
    SpinPriceLabel->GetObject().SetActive(!owed);
    if (spinItem)
      SpinPriceLabel->SetText(
          Managers::PurchaseManager::GetLocalizedPriceString(spinItem->productId));
  }
}

void WheelSpinPopupScript::Update() {
  // Time is summed so that the label is rewritten about once a second instead of on each frame.
  elapsed += Time::Delta();
  if (elapsed <= 1) return;
  elapsed = 0;
  RefreshTimeRemaining();
}

void WheelSpinPopupScript::RefreshTimeRemaining() {
  const auto user = Player();
  if (!user) return;
  // Counts down 23 hours from the last bonus: 2 hours after it, 21 remain. Once the time is up the
  // label is empty.
  const auto next = user->lastBonusDate().AddHours(FreeSpinWaitHours);
  const double seconds = (next - Wendrel::Utils::DateTime::Now()).TotalSeconds();
  TimeRemainLabel->SetText(seconds > 0 ? UITimeFormatter::GetLongerString(seconds) : std::string());
}

// Spinning

void WheelSpinPopupScript::OnScreenClicked() {
  if (inputLocked) return;
  const auto user = Player();
  if (!user) return;
  if (!hasDoneFreeSpin && user->freeSpins() > 0) {
    UIUtils::PunchScale(NumFreeSpinsLabel->GetObject());
    NumFreeSpinsLabel->SetText("0");
    // The free spin is used up as the wheel starts, not when its prize is paid.
    user->SetFreeSpins(0);
    StartSpin(/*isPaid=*/false);
    return;
  }
  // Keeps a purchase from starting before the turn to the premium face has finished.
  if (!hasDoneFreeSpin) return;
  // Owed spins go before a purchase. The count is left alone here and lowered only once the prize
  // has been paid.
  if (OwedPaidSpins() > 0) {
    StartSpin(/*isPaid=*/true);
    return;
  }
  BuyASpin();
}

void WheelSpinPopupScript::BuyASpin() {
  // Held for the whole purchase so that a second tap cannot order twice. The endings without a
  // spin release it; a successful one passes it on to StartSpin.
  SetInputLocked(true);
  if (!spinItem || !Managers::PurchaseManager::Instance) {
    Logger::Warning("The prize wheel has no spin to sell");
    SetInputLocked(false);
    return;
  }
  // Copied so that the callback compares against the product ordered, whatever spinItem holds by
  // then.
  const std::string productId = spinItem->productId;
  Managers::PurchaseManager::Instance->Purchase(
      spinItem, Managers::PurchaseManager::PrizeWheel, {this, [this] { SetInputLocked(false); }},
      {this,
       [this, productId](const std::shared_ptr<WDStoreItem>& bought) {
         if (bought && bought->productId == productId) {
           // Owed from the moment it is paid, until its prize has been paid: the purchase has
           // noted it with its grant.
           StartSpin(/*isPaid=*/true);
           return;
         }
         Logger::Error("WheelSpinPopupScript was handed a non-premium spin item: " +
                       (bought ? bought->productId : std::string()) + " vs " + productId);
         SetInputLocked(false);
       }},
      {this,
       [this](const std::shared_ptr<WDStoreItem>&, const LocalizedString&) {
         Logger::Warning("Premium spin purchase failed");
         SetInputLocked(false);
       }},
      PurchaseGoods::WheelSpin());
}

void WheelSpinPopupScript::StartSpin(bool isPaid) {
  // Remembered until OnWheelSpinDone, which needs it to know whether an owed spin has been
  // settled.
  _isPaidSpin = isPaid;
  TapToSpinContainer->SetActive(false);
  GoldTapToSpinContainer->SetActive(false);
  PrizeContainer->SetActive(false);
  CloseButton->SetActive(false);
  SetInputLocked(true);
  // A paid spin remains owed on this path, as only OnWheelSpinDone lowers the count.
  if (!prizeWheelManager) {
    SetInputLocked(false);
    CloseButton->SetActive(true);
    return;
  }
  prizeWheelManager->SpinTheWheel([this](const CollectibleReward& won) { OnWheelSpinDone(won); });
}

void WheelSpinPopupScript::OnWheelSpinDone(const CollectibleReward& wonReward) {
  // Copied because the reference points into the wheel's list, and collecting reads the reward
  // later.
  reward = wonReward;
  dooberList.clear();
  // Stays locked while the prize shows; the collect button has its own lock, and Initialize
  // releases this one afterwards.
  SetInputLocked(true);
  PrizeContainer->SetActive(true);
  UIUtils::PunchScale(PrizeContainer);

  const auto user = Player();
  const int days = user ? user->consecutiveDaysPlayed() : 0;
  ShowLoyaltyStrip(days);

  const Payout payout = PayPrize(reward, days);
  // Lowered after the payment, so a stop between the two leaves the spin owed instead of lost.
  if (_isPaidSpin) AddOwedSpins(-1);
  _isPaidSpin = false;
  HUDScript::UpdateBalances();

  OriginalRewardAmount->SetText(NumberFormat::Format(reward.Amount, AmountFormat));
  OriginalLoyaltyAmount->SetText(BonusText(payout.bonus));
  // The rocking of an earlier prize never ends by itself, so it is stopped before the label is set
  // upright.
  Tweens::Kill(NextBonusLabel->GetObject());
  NextBonusLabel->GetObject().SetLocalRotation(Quat(1, 0, 0, 0));
  // On the day that completes a week the label rocks and shows the bonus just applied; on other
  // days it shows the next week's. Zero also divides evenly, and the first test keeps it out.
  if (days >= 2 && days % Calculator::DaysInWeek == 0) {
    NextBonusLabel->SetText(BonusText(payout.bonus));
    Tweens::RotateLocal(NextBonusLabel->GetObject(), {0, 0, RockDegrees}, RockTime)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
  } else {
    NextBonusLabel->SetText(BonusText(payout.nextBonus));
  }
  FinalRewardLabel->SetText(NumberFormat::Format(payout.amount, AmountFormat));
  ShowRewardIcon(reward.Item.ItemType, payout.amount);
}

void WheelSpinPopupScript::ShowLoyaltyStrip(int days) {
  DailyBonusDayComponent::FillStrip(DayOneComponent, dailyBonusComponents);
  const int week = Calculator::CurrentWeek(days);
  for (int i = 1; i <= StripDays; ++i) {
    // The index isn't checked, so FillStrip has to leave at least StripDays entries; empty ones
    // are skipped.
    const Ref<DailyBonusDayComponent>& day = dailyBonusComponents[static_cast<size_t>(i - 1)];
    if (!day) continue;
    Object& box = day->GetObject();
    day->Initialize(i, week);
    // Ends a slide left from an earlier prize, which would otherwise move the box after its reset.
    Tweens::Kill(box);
    box.SetActive(false);
    box.SetLocalX(StripStartX);
    // The boxes fan out from one point, each a little later than the one before. Day 3 goes to 2 *
    // 90 - 380 = -200 after 3 / 25 = 0.12 seconds, and stays hidden until its slide starts.
    Tweens::MoveLocalX(box, static_cast<float>(i - 1) * StripStep + StripStartX, StripSlideTime)
        .SetDelay(static_cast<float>(i) / StripDelayDivisor)
        .OnStart(day, [day] {
          if (day) day->GetObject().SetActive(true);
        });
  }
}

void WheelSpinPopupScript::ShowRewardIcon(CollectibleType type, int amount) {
  std::string flyerSprite;
  if (type == CollectibleType::Premium) {
    SetSpriteOr(*FinalRewardIcon, "Gold02", "IconShoe");
  } else if (type == CollectibleType::Cash) {
    SetSpriteOr(*FinalRewardIcon, "Cash02", "IconCash");
  } else {
    // Other types show their own sprite and send no flyers, so dooberList stays empty for them.
    FinalRewardIcon->SetSprite(reward.Item.SpriteName);
    return;
  }
  const int count = FlyerCount(type, amount);
  for (int i = 0; i < count; ++i) {
    const Ref<Object> flyer = Instantiate(*Doober, GetObject());
    flyer->SetLocalPosition(Doober->LocalPosition());
    flyer->SetLocalScale(1);
    // Doober is hidden in Start and serves as the template, so each copy is switched on here.
    flyer->SetActive(true);
    if (const auto doober = flyer->Get<DooberLarge>()) dooberList.push_back(doober);
  }
}

void WheelSpinPopupScript::OnCollectRewardsClicked(Ref<Object> btn) {
  // The first click sets the lock and later ones return, until Initialize clears it for the next
  // prize.
  if (std::exchange(rewardCollectedInputLock, true)) return;
  if (AudioManager::instance) {
    AudioManager::instance->PlayButtonSound();
    AudioManager::instance->PlayCountupSound();
  }
  // Whatever isn't premium counts as horsebucks; for types other than cash this has no effect, as
  // they have no flyers.
  const auto type = reward.Item.ItemType == CollectibleType::Premium
                        ? CurrencyRewardIcon::RewardType::HORSESHOES
                        : CurrencyRewardIcon::RewardType::HORSEBUCKS;
  for (const Ref<DooberLarge>& doober : dooberList) {
    if (doober) doober->Animate(type);
  }
  if (btn) UIUtils::PunchScale(btn, Vec3(CollectPunch), CollectPunchTime);
  // Leaves the flyers a second before the panel is hidden and the next spin is offered.
  CallLater(CollectedWait, [this] { Initialize(); });
}

void WheelSpinPopupScript::OnCloseClicked() {
  AudioManager::ButtonSound();
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_MAINMENU, "TWEEN_NONE");
  ScreenManager::Instance->ResetLastScreen(Screens::SCREEN_MAINMENU);
}

}  // namespace PrizeWheel
