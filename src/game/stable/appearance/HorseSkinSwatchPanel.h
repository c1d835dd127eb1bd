// The skin panel of the appearance screen: every premium coat as a swatch. A chosen swatch is tried
// on the horse at the main stall; the confirm button unlocks the coat, or puts it on for its price.
// What was only tried on is taken off again when the panel goes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/foundation/core/WDEvent.h"
#include "game/foundation/localisation/LocalizedString.h"

class HorseSkinSwatch;

class HorseSkinSwatchPanel : public Component {
 public:
  static void Describe(Schema<HorseSkinSwatchPanel>& schema);

  // A coat has been put on.
  static inline Wendrel::Utils::WDEvent<const std::shared_ptr<PremiumHorse>&> OnSkinSelected;
  static inline Wendrel::Utils::Event OnPanelClosed;

  static constexpr float ConfirmButtonDrop = 120;
  static constexpr float PreviewPaneShift = 600;
  static constexpr float GlideTime = 0.33f;
  static constexpr float FadeTime = 0.25f;
  static constexpr float ScrollDelay = 0.05f;

  void SetData();
  void ShowBreedingPanel();
  void Close();
  void OnCloseButtonPressed();
  void OnConfirmButtonPressed();
  void Refreshdata();
  void ScrollBreedingToTop();

  const std::vector<Ref<HorseSkinSwatch>>& Swatches() const { return _horseSkinSwatches; }

  Ref<Label> PopUpTitle;
  Ref<ScrollView> BreedingScrollView;
  Ref<Label> UnlockTip;
  Ref<Object> BreedingPatternContainer;
  Ref<Object> BreedingDragScrollView;
  Ref<Object> ConfirmButton;
  Ref<Sprite> ConfirmButtonBG;
  Ref<Label> ConfirmButtonLabelHeader;
  Ref<Label> ConfirmButtonLabel;
  Ref<Sprite> ConfirmButtonCurrencyImage;
  Ref<Object> HorseSkinSwatchTemplate;
  Color UnlockButtonColor = Colors::White;
  Color ChangeAppearanceButtonColor = Colors::White;
  Ref<Object> UnlockSprite;
  Ref<Object> ChangeApearanceSprite;
  Ref<Object> PreviewPane;

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void HorseSkinSwatch_OnSkinSelected(const std::shared_ptr<PremiumHorse>& premiumHorse);
  void FallBack();
  void ParkConfirmButton();
  void GlidePreviewPaneOut();
  static LocalizedString NameOf(const PremiumHorse& premiumHorse);

  LocalizedString _breedingPatternsTitle;
  std::shared_ptr<PremiumHorse> _lastHorseSelected;
  std::shared_ptr<PremiumHorse> _lastHorseClicked;
  std::vector<Ref<HorseSkinSwatch>> _horseSkinSwatches;
  Vec3 _confirmButtonPosition{0};
  Vec3 _previewPaneLocalPos{0};
  std::string _previousEquippedHorseColor;
  std::string _previousEquippedHorseBreed;
  bool _didShow = false;
};
