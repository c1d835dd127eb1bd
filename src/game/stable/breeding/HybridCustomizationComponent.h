// The custom-hybrid panel of the breeding screen: a grid of the premium coats, a slider for how
// much of the chosen coat goes over the active horse's, and one for the tint. The barn's hybrid
// preview shows the result as the foal will have it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class HybridHorseHelper;
class SelectPremiumBreedComponent;
struct PremiumHorse;

class HybridCustomizationComponent : public Component {
 public:
  static void Describe(Schema<HybridCustomizationComponent>& schema);

  static constexpr float GridRefreshDelay = 0.1f;

  // A band of the colour slider: the tint that the hybrid gets, and the swatch that shows it.
  struct Band {
    Color tint;
    Color swatch;
  };
  static Band BandForSliderValue(float value);

  void SetInitialSelection();
  void SetSelectedHorse(const std::string& premiumHorseID) { _selectedHorseID = premiumHorseID; }
  const std::string& SelectedHorseID() const { return _selectedHorseID; }
  void OnHorseSelected(const std::shared_ptr<PremiumHorse>& premiumHorse, bool isUnlocked);
  void OnBlendSliderValueChanged();
  void OnColorSliderValueChanged();
  void GridRefresh();
  const std::vector<Ref<SelectPremiumBreedComponent>>& Tiles() const { return horseButtons; }

  Ref<ProgressBar> BlendSlider;
  Ref<ProgressBar> ColorSlider;
  Ref<Sprite> ColorSprite;
  Ref<Sprite> CostIcon;
  Ref<Label> CostLabel;
  // Covers the confirm control while a locked coat is previewed.
  Ref<Object> LockPanel;
  Ref<Object> TextureGrid;
  Ref<Object> TileTemplate;
  // The ways to the store for the currency of the price shown; optional.
  Ref<Object> CashShopButton;
  Ref<Object> PremiumShopButton;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void MakeTiles();
  // A coat of another size than the base cannot be blended: the foal gets the base coat as it
  // is, and the preview shows just that, whatever the sliders say.
  void ShowPlainBaseIfTheCoatDoesNotFit();

  Ref<HybridHorseHelper> _hybridHelper;
  std::string _selectedHorseID;
  std::vector<Ref<SelectPremiumBreedComponent>> horseButtons;
  bool _coatFits = true;
};
