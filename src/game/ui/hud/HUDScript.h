// The strip at the top of the front-end screens: the balances, the energy bar with its bubble, the
// back button and the buttons that open the store. There is one, made by the screen manager, and it
// starts hidden until a screen shows it.
#pragma once

#include <cstdint>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Doober;
class HudSaleButtonComponent;
class MysteryBoxHudComponent;
class NetStatusComponent;
class SegmentBar;

class HUDScript : public Component {
 public:
  static inline Ref<HUDScript> Instance;
  static void Describe(Schema<HUDScript>& schema);

  // Refreshes it and puts back its flyers when it was hidden; shows the add buttons in any case.
  void ShowHUD();
  void HideHUD();
  bool IsHidden() const { return _isHidden; }
  // Reads every balance anew. Whatever changes the wallet calls it afterwards.
  void DoHUDUpdate();
  // The same on the one HUD, when there is one.
  static void UpdateBalances() {
    if (Instance) Instance->DoHUDUpdate();
  }
  void EnableBackButton();
  void DisableBackButton();
  bool IsBackButtonVisible() const;
  void SetAddButtonVisibility(bool vis);
  // Opens the energy bubble when the energy is 9 or less.
  void ShowEnergyPoppit();
  void HideEnergyPoppit();
  // The one free refill, with its tutorial popup.
  void ShowFirstTimeEnergyRefill();
  void AnimateEnergyRefill();
  void DebugAddFunds() {}

  // Handlers of its buttons.
  void OnBackButtonPress();
  void OnAddButtonPress();
  void OnAddPremiumButtonPress();
  void OnEnergyRefillPressed();
  void OnRefillEnergy();
  void OnWatchAdPressed();
  void OnVideoComplete(bool success);

  Ref<Object> TokensModule;
  Ref<Label> TokensLabel;
  Ref<Label> CashLabel;
  Ref<Label> PremiumLabel;
  Ref<Object> BackButton;
  Ref<Object> Container;
  Ref<Object> AddCashButton;
  Ref<Object> AddPremiumButton;
  Ref<Object> EnergyPoppit;
  Ref<Label> TimeUntilRecharge;
  Ref<SegmentBar> StaminaSegmentBar;
  Ref<Sprite> StaminaBar;
  Ref<Label> StaminaLabel;
  Ref<Object> FullSizeRefillButton;
  Ref<Object> DualEnergyRefillButtons;
  Ref<HudSaleButtonComponent> SaleButton;
  Ref<MysteryBoxHudComponent> MysteryBoxComponent;
  Ref<Doober> CashDecreaseDoober;
  Ref<Doober> GoldDecreaseDoober;
  Ref<Doober> EnergyDecreaseDoober;
  Ref<Doober> TokenDecreaseDoober;
  Ref<Object> CashIcon;
  Ref<Object> GoldIcon;
  Ref<Object> EnergyIcon;
  Ref<Object> TokenIcon;
  Ref<NetStatusComponent> NetworkStatus;

 private:
  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;
  void RefreshCash();
  void RefreshPremium();
  void RefreshTokens();
  void RefreshEnergy();
  void ShowEnergy(int energy);
  Routine CountDownToRecharge();
  void SetDrawnOverScreens(bool over);
  Routine AnimateEnergyBar();

  bool _isHidden = false;
  bool _isEnergyPoppitShown = false;
  uint32_t _cashHudValue = 0;
  int _premiumHudValue = 0;
  int _tokenHudValue = 0;
  uint32_t _oldCashAmount = 0;
  int _oldGoldAmount = -1;
  int _oldTokenAmount = -1;
  int _oldEnergyAmount = -1;
  RoutineHandle _countdown;
};
