// A premium coat's tile in the custom-hybrid panel: its swatch, name and price, and, while the
// player has not unlocked it, a lock with the unlock price. One unlocked tile is selected at a
// time.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

struct PremiumHorse;

class SelectPremiumBreedComponent : public Component {
 public:
  static void Describe(Schema<SelectPremiumBreedComponent>& schema);

  static constexpr Color SelectedBacking{1, 1, 1, 1};
  static constexpr Color UnselectedBacking{0.5f, 0.5f, 0.5f, 1};

  // With the coat, and whether it is unlocked (false: only previewed).
  static inline Signal<const std::shared_ptr<PremiumHorse>&, bool> OnHorseSelected;
  static void RaiseHorseSelected(const std::shared_ptr<PremiumHorse>& horse, bool isUnlocked) {
    OnHorseSelected.Raise(horse, isUnlocked);
  }

  void SetData(std::shared_ptr<PremiumHorse> premiumHorse);
  std::string GetPremiumHorseID() const;
  void SetVisualsSelected(bool isSelected);
  bool IsSelected() const { return _isSelected; }

  // Bound in the layout
  void OnBreedSelected();
  void OnLockPanelPressed();
  void OnUnlockPressed();
  // The unlock question's answer.
  void UnlockPremiumHorse();
  void CreateInsufficientPremiumPopup();
  void CreateInsufficientCashPopup();

  Ref<Label> TitleLabel;
  Ref<Label> CostLabel;
  Ref<Sprite> CostIcon;
  Ref<Sprite> TextureSprite;
  Ref<Object> LockPanel;
  Ref<Label> LockCostLabel;
  Ref<Object> SelectedSprite;
  Ref<Sprite> BG;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnAnyHorseSelected(const std::shared_ptr<PremiumHorse>& horse, bool isUnlocked);

  std::shared_ptr<PremiumHorse> _premiumHorse;
  bool _isSelected = false;
};
