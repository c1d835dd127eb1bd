/*
 * Turns the choice of a premium coat and two slider positions into the barn's live hybrid preview
 * and the price beside it. Start builds a tile per premium coat and listens to the event the tiles
 * share; a choice made there sets the preview's second texture, the lock cover, the price and the
 * shop buttons. Slider changes then act on the same preview, but only while the chosen coat
 * matches the base in size, which one flag remembers between calls.
 */
#include "game/stable/breeding/HybridCustomizationComponent.h"

#include <array>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Grid.h"
#include "game/data/Helpers.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/WDUtils.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/breeding/SelectPremiumBreedComponent.h"
#include "game/stable/dressing/HybridHorseHelper.h"
#include "game/stable/hybrids/HybridTextureManager.h"

COMPONENT(HybridCustomizationComponent) {
  FIELDS(BlendSlider, ColorSlider, ColorSprite, CostIcon, CostLabel, LockPanel, TextureGrid,
         TileTemplate);
  OPTIONAL_FIELDS(CashShopButton, PremiumShopButton);
  HANDLERS(OnBlendSliderValueChanged, OnColorSliderValueChanged, GridRefresh, SetInitialSelection);
}

namespace {

using Band = HybridCustomizationComponent::Band;

// The first three bytes make the tint for the horse, the last three the stronger swatch for the
// panel.
constexpr Band Rgb(int tr, int tg, int tb, int sr, int sg, int sb) {
  return {Color::FromBytes(tr, tg, tb), Color::FromBytes(sr, sg, sb)};
}

// The upper bound of each band, and what it gives; above the last bound the orange band.
constexpr std::array<std::pair<float, Band>, 6> Bands{{
    {0.2f, Rgb(255, 122, 122, 255, 0, 0)},
    {0.3f, Rgb(255, 122, 255, 255, 0, 255)},
    {0.5f, Rgb(122, 122, 255, 0, 0, 255)},
    {0.6f, Rgb(122, 255, 255, 0, 255, 255)},
    {0.8f, Rgb(122, 255, 122, 0, 255, 0)},
    {0.9f, Rgb(255, 255, 122, 255, 255, 0)},
}};
constexpr Band White = Rgb(255, 255, 255, 255, 255, 255);
constexpr Band Orange = Rgb(255, 200, 122, 255, 90, 1);

}  // namespace

// Returns the first band whose bound is not below the value, so bounds are inclusive and must stay
// in ascending order: 0.2 is still the first band, 0.25 falls in the second, and 0.95 passes them
// all and gives orange. Zero or less gives white, which leaves the coat untinted.
HybridCustomizationComponent::Band HybridCustomizationComponent::BandForSliderValue(float value) {
  if (value <= 0) return White;
  for (const auto& [upTo, band] : Bands) {
    if (value <= upTo) return band;
  }
  return Orange;
}

void HybridCustomizationComponent::Awake() {
  horseButtons.clear();
  if (LockPanel) LockPanel->SetActive(true);
}

// The panel first shows when the player picks the hybrid, and the barn is there by then.
void HybridCustomizationComponent::Start() {
  // Without a barn or its hybrid horse the helper stays empty; price, lock and swatch still work,
  // and just the preview steps are skipped.
  if (BarnHelpers::Instance && BarnHelpers::Instance->HybridHorse) {
    _hybridHelper = BarnHelpers::Instance->HybridHorse->Get<HybridHorseHelper>();
  }
  if (BlendSlider) {
    BlendSlider->OnChanged.Subscribe(this, [this](float) { OnBlendSliderValueChanged(); });
  }
  if (ColorSlider) {
    ColorSlider->OnChanged.Subscribe(this, [this](float) { OnColorSliderValueChanged(); });
  }
  MakeTiles();
  SelectPremiumBreedComponent::OnHorseSelected.Subscribe(
      this, &HybridCustomizationComponent::OnHorseSelected);
}

// The tiles' event is static and the callbacks hold this panel's pointer, so the subscriptions
// must end with it.
void HybridCustomizationComponent::OnDestroy() {
  if (BlendSlider) BlendSlider->OnChanged.Unsubscribe(this);
  if (ColorSlider) ColorSlider->OnChanged.Unsubscribe(this);
  SelectPremiumBreedComponent::OnHorseSelected.Unsubscribe(this);
}

void HybridCustomizationComponent::MakeTiles() {
  if (!TileTemplate || !TextureGrid || !PremiumHorseManager::Instance) return;
  for (const std::shared_ptr<PremiumHorse>& coat :
       PremiumHorseManager::Instance->GetPremiumHorses()) {
    const Ref<Object> tile = Instantiate(TileTemplate, TextureGrid);
    if (!tile) continue;
    tile->SetActive(true);
    WDUtils::ResetToZero(tile);
    tile->SetName(coat->id);
    const auto component = tile->Get<SelectPremiumBreedComponent>();
    if (!component) continue;
    // Has to follow the tile's Awake, which switches its lock on; in the reverse order an unlocked
    // coat would look locked.
    component->SetData(coat);
    horseButtons.push_back(component);
  }
  // The template has served once the copies exist, and would otherwise stay behind as a tile
  // without a coat.
  TileTemplate->Destroy();
  CallLater(GridRefreshDelay, [this] { GridRefresh(); });
}

void HybridCustomizationComponent::GridRefresh() {
  if (!TextureGrid) return;
  if (const auto grid = TextureGrid->Get<Grid>()) grid->Reposition();
}

// Needs SetSelectedHorse first, as nothing else changes the id compared here. Going through the
// tile's own handler makes highlight, price and preview follow as they do for a press; an id that
// no tile has changes nothing.
void HybridCustomizationComponent::SetInitialSelection() {
  for (const Ref<SelectPremiumBreedComponent>& tile : horseButtons) {
    if (tile && tile->GetPremiumHorseID() == _selectedHorseID) tile->OnBreedSelected();
  }
}

void HybridCustomizationComponent::OnHorseSelected(
    const std::shared_ptr<PremiumHorse>& premiumHorse, bool isUnlocked) {
  if (!premiumHorse) return;
  if (LockPanel) LockPanel->SetActive(!isUnlocked);
  if (_hybridHelper) {
    // The texture goes in before the fit check, which reads both textures back from the helper.
    _hybridHelper->SetSecondTexture(Helpers::GetTexture("Horse_Hybrid", premiumHorse->id),
                                    premiumHorse->id);
    ShowPlainBaseIfTheCoatDoesNotFit();
  }
  // The price that the hybrid is charged: a coat with both prices is charged in cash.
  const bool inCash = premiumHorse->PrimaryCurrency() == "cash";
  if (CostIcon) {
    CostIcon->SetSprite(inCash ? Helpers::IconCashSpriteName : Helpers::IconHorseshoesSpriteName);
  }
  if (CostLabel) {
    CostLabel->SetText(NumberFormat::Format(premiumHorse->PrimaryCurrencyAmount(), "#,0"));
  }
  if (CashShopButton) CashShopButton->SetActive(inCash);
  if (PremiumShopButton) PremiumShopButton->SetActive(!inCash);
}

// Call it only with a helper present. A missing texture counts as fitting. The flag is set before
// the slider handlers run because they test it, and they must run again here: after a coat that
// did not fit, the preview still holds a blend of 0.
void HybridCustomizationComponent::ShowPlainBaseIfTheCoatDoesNotFit() {
  const auto& base = _hybridHelper->GetTextureOne();
  const auto& top = _hybridHelper->GetTextureTwo();
  _coatFits = !base || !top || base->Pixels().Size() == top->Pixels().Size();
  if (_coatFits) {
    OnBlendSliderValueChanged();
    OnColorSliderValueChanged();
    return;
  }
  // Undoes the preview's darkening, so that it shows the base coat untouched.
  _hybridHelper->SetBlendAmount(0);
  // Multiplying by the reciprocal cancels the brightness factor: were it 0.8, the colour would be
  // 1.25, and 0.8 times 1.25 is 1.
  _hybridHelper->SetColor(Color{1, 1, 1, 1} * (1 / HybridTextureManager::BredBrightness));
}

void HybridCustomizationComponent::OnBlendSliderValueChanged() {
  if (_hybridHelper && BlendSlider && _coatFits) {
    _hybridHelper->SetBlendAmount(BlendSlider->Value());
  }
}

// The swatch follows the slider even when the tint is withheld from a coat that does not fit. At
// 0.55 the tint is 122, 255, 255 and the swatch 0, 255, 255.
void HybridCustomizationComponent::OnColorSliderValueChanged() {
  if (!ColorSlider) return;
  const Band band = BandForSliderValue(ColorSlider->Value());
  if (_hybridHelper && _coatFits) _hybridHelper->SetColor(band.tint);
  if (ColorSprite) ColorSprite->SetColor(band.swatch);
}
