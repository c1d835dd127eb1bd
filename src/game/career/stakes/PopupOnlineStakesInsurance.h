// After a lost stakes race: part of the wager back for watching a video. The results screen decides
// whether it is offered and pays it; this popup shows the amount, runs the video and says how it
// went, through one callback for a watched video and one for a refusal.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/WDPopupBase.h"

class PopupOnlineStakesInsurance : public WDPopupBase,
                                   public PopupSetups::OnlineStakesInsurancePopup {
 public:
  static void Describe(Schema<PopupOnlineStakesInsurance>& schema);

  static constexpr std::string_view AdLocation = "OnlineStakesInsurance";
  static constexpr float PulseScale = 1.15f;
  static constexpr float PulseTime = 1.25f;

  void InitializeNewPopup(int amountBet, OwnedAction onAdWatchSuccess,
                          OwnedAction onClose) override;
  void OnWatchAdClicked();
  void OnCloseClicked();
  void OnAdWatchSuccess(bool wasSuccess);
  void OnHide();

  int GetAmount() const { return _amountBet; }

  Ref<Label> CashLabel;
  Ref<Sprite> CashSprite;
  Ref<Label> BodyLabel;
  Ref<Object> WatchAdButton;

 protected:
  // The back key declines, as the close button does.
  void Update() override;

 private:
  OwnedAction _watchAdSuccessCallback;
  OwnedAction _closeCallback;
  int _amountBet = 0;
};
