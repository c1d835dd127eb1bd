// The screen on which the player fits equipment to the horse of the current region: seven
// categories, the next level of the chosen one with its prices and its gain in the four attribute
// bars, and, for a delivery under way, its countdown and the price of having it at once. Behind it
// the barn shows the piece of tack close up.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/Engine.h"
#include "game/data/static/Upgrade.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/TimeSpan.h"
#include "game/foundation/localisation/LocalizationKey.h"
#include "game/ui/ScreenManager.h"

class CurrencyIcon;

class UpgradesScreenScript : public WDScreenBase {
 public:
  static void Describe(Schema<UpgradesScreenScript>& schema);

  static constexpr float RefreshDelay = 0.25f;
  static constexpr float EffectStep = 0.3f;

  // A category's button, its name as the career screens link to it, and the barn's close-up.
  struct Category {
    std::string_view key;
    std::string_view buttonId;
    std::string_view name;
    int cameraView;
  };
  // Empty, with an error in the log, outside the seven.
  static std::optional<std::string> GetButtonIdFromCategory(std::string_view category);
  static std::optional<std::string> GetCategoryFromButtonId(std::string_view buttonId);

  // Whenever the details are drawn: the next level (null when there is none) and its button.
  static inline Signal<const Upgrade*, const std::string&> OnUpgradeSelected;

  void UpgradeSelect(const std::string& forced);
  void RefreshSelectedUpgrade();
  // A category's button was tapped.
  void OnUpgradeClick(const std::string& buttonId);
  void CenterScrollView();
  void EnableButton(std::string_view buttonId, bool enabled);
  const std::string& SelectedCategory() const { return _lastCategoryClicked; }

  // Bound in the layout
  void OnCashButtonClicked();
  void OnPremiumButtonClicked();
  void OnSpeedupButtonClicked();

  // The popups' answers
  void AttemptUpgradeNoForce();
  void AttemptImmediateDelivery();
  void StartPremiumPurchase();
  void StartSpeedupPurchase();
  void GoToFinishedTimedUpgrade();

  Ref<CurrencyIcon> CurrencyIconSprite;
  Ref<Label> title;
  Ref<Label> level;
  Ref<Label> HorseNameLabel;
  Ref<Label> CashCost;
  Ref<Label> PremiumCost;
  Ref<Label> SpeedupCost;
  Ref<Label> SpeedupStatus;
  Ref<Label> WaitLength;
  Ref<Object> CashButton;
  Ref<Object> PremiumButton;
  Ref<Object> SpeedupButton;
  Ref<Object> SpeedupDisplayContainer;
  Ref<Object> Selected;
  Ref<Object> Upgrade01;
  Ref<Object> Upgrade02;
  Ref<Object> Upgrade03;
  Ref<Object> Upgrade04;
  Ref<Object> Upgrade05;
  Ref<Object> Upgrade06;
  Ref<Object> Upgrade07;
  Ref<ScrollView> UpgradeScrollView;
  Ref<Object> TierWarningContainer;
  Ref<Object> LockedContainer;

 private:
  void Start() override;
  void OnDestroy() override;

  Routine SetUpWhenTheBarnIsThere();
  void FlipToBestPurchase();
  void RedrawDetails(const std::string& category);
  void ShowTitleAndLevel(const Upgrade& upgrade);
  void StartCountdown();
  void StopCountdown();
  Routine Countdown();
  void CheckForTargetedOffer();

  void AttemptUpgrade(bool forceFinish);
  // Whether the level was fitted now. A delivery that begins takes its own payment.
  bool DoUpgrade(const Upgrade* upgrade, bool forceFinish);
  Routine DoCompletionEffects();
  void TrySpeedUpPurchase(const std::string& category, int premiumCost,
                          const LocalizationKey& successStr, const LocalizationKey& failKey,
                          const std::function<void()>& onSpeedupAttemptSuccess);
  void OnTimedUpgradeFinished(int tier, const std::string& category);

  const Upgrade* NextUpgrade(const std::string& category) const;
  void ShowBusyPopup(const LocalizationKey& body);
  void ShowTokensPopup();
  // Asks about the selected category; the answer acts on the category that was asked about.
  void Ask(const std::function<void()>& ask);

  std::string _lastCategoryClicked = "1";
  // The category that the open question is about, whatever is selected meanwhile.
  std::string _askedCategory = "1";
  // The category of the last delivery that arrived while the screen was open.
  std::string _deliveredCategory = "1";
  TimeSpan _countdownSpan;
  Wendrel::Utils::DateTime _upgradeFinishTime;
  bool _shouldShowCountdown = false;
  RoutineHandle _countdown;
};
