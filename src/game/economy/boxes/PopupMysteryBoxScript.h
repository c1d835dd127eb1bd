// The popup that opens a mystery box and pays what is in it. However it is closed, the box is paid
// once: a box that the player leaves before opening is still theirs.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "game/data/static/MysteryBox.h"
#include "game/ui/popups/PopupSetups.h"
#include "game/ui/popups/WDPopupBase.h"

class MysteryBoxPresentation;

class PopupMysteryBoxScript : public WDPopupBase, public PopupSetups::MysteryBoxPopup {
 public:
  static void Describe(Schema<PopupMysteryBoxScript>& schema);

  static constexpr float StartDelay = 0.5f;
  static constexpr float CloseDelay = 0.1f;

  void Initialize(const std::shared_ptr<MysteryBox>& box) override;
  void OnScreenTapped();
  void OnCloseClicked();
  // Pays the box, once.
  void ConsumeMysteryBox();
  // Raised in the same step that pays a box, so that whoever handed it out can record the hand-out
  // in the same change of the save as the payment.
  static inline Signal<const MysteryBox&> OnMysteryBoxPaid;
  void ClosePopup() override;
  bool IsPaid() const { return _isPaid; }
  static std::shared_ptr<MysteryBox> GetHackBox() { return std::make_shared<MysteryBox>(); }

  std::shared_ptr<MysteryBox> theBox;
  std::vector<CollectibleReward> collectiblesToAward;
  Ref<MysteryBoxPresentation> MysteryBoxAnimation;
  Ref<Object> BoxArt;
  Ref<Label> BoxTitle;

 private:
  void Awake() override;

  bool _isPaid = false;
  bool _isClosing = false;
};
