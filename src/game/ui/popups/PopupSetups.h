// How the screen manager fills the popups and overlays that the store, the offers, the mystery
// boxes and the stakes races bring. The script on the root of each of those prefabs implements one
// of these, so that the manager can open it without knowing the script itself.
#pragma once

#include <memory>

#include "game/Engine.h"
#include "game/economy/store/WDStoreItemTag.h"
#include "game/foundation/core/OwnedAction.h"

class WDStoreItem;
struct MysteryBox;

namespace PopupSetups {

// "PopupMysteryBox": opens the box and pays what is in it.
class MysteryBoxPopup {
 public:
  virtual ~MysteryBoxPopup() = default;
  virtual void Initialize(const std::shared_ptr<MysteryBox>& box) = 0;
};

// "PopupOnlineStakesInsurance": part of a lost wager back for a video.
class OnlineStakesInsurancePopup {
 public:
  virtual ~OnlineStakesInsurancePopup() = default;
  virtual void InitializeNewPopup(int betAmount, OwnedAction onAdWatchSuccess,
                                  OwnedAction onClose) = 0;
};

// "PopupInterstitial": the store's own advertisement between races.
class InterstitialPopup {
 public:
  virtual ~InterstitialPopup() = default;
  virtual void InitializeNewPopup() = 0;
};

// "IAPScreen": the store, on the page of a tag.
class IapScreen {
 public:
  virtual ~IapScreen() = default;
  virtual void Initialize(WDStoreItemTag filter) = 0;
};

// "TargetedOfferScreen": one offer, chosen for the player.
class TargetedOfferScreen {
 public:
  virtual ~TargetedOfferScreen() = default;
  virtual void SetStoreItem(const std::shared_ptr<WDStoreItem>& item) = 0;
};

// The component on the object that implements `Setup`, or null. For use at once.
template <class Setup>
Setup* Find(const Object& popup) {
  for (const auto& component : popup.Components()) {
    if (auto* setup = dynamic_cast<Setup*>(component.get())) return setup;
  }
  return nullptr;
}

}  // namespace PopupSetups
