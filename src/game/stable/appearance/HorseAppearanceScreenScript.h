// The screen on which the player names the horse, the jockey and themselves, and dresses the active
// horse in silks, a coat and the golden tack, in front of the horse at the main stall, which
// changes as they choose.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/Engine.h"
#include "game/data/horses/PremiumHorse.h"
#include "game/ui/ScreenManager.h"

class ColorWrapper;
class CountryColorSelector;
class HorseAppearanceIcon;
class HorseSkinSwatchPanel;
class LockedHorseTextureButton;

class HorseAppearanceScreenScript : public WDScreenBase {
 public:
  static void Describe(Schema<HorseAppearanceScreenScript>& schema);

  static constexpr float ChooserGrowTime = 0.2f;
  static constexpr float PanelFadeTime = 0.25f;
  static constexpr float SlideInDelay = 0.25f;
  static constexpr float ExitDelay = 0.45f;
  static constexpr float ZoomedFieldOfView = 33;
  static constexpr std::string_view FlatSwatchSprite = "16px_square";
  static constexpr std::string_view CoatSwatchSprite = "UI_horse_color";

  void Init(const ScreenParams& screenParams) override;

  // Bound in the layout
  void OnContinuePressed();
  void GetHorseshoes();
  void OnColorTap();
  void OnHorseColorTapAfterFTUE();
  void OnHorseColorTap();
  void OnNoColorTap();
  void OnJockeyColorSelect(Ref<Object> button);
  void OnHorseColorSelect(Ref<Object> button);
  void OnViewBreedingUnlocks();
  void OnSpecialItemSelectTap();
  void CloseSpecialItemsPanel();
  void OnNoHorseName();
  void OnNoJockeyName();

  // Raised by the choosers and the skin panel
  void OnCountryIconPressed(const Ref<CountryColorSelector>& selector);
  void OnPremiumHorseColorSelect(const Ref<LockedHorseTextureButton>& button);
  void HorseSkinSwatchPanel_OnSkinSelected(const std::shared_ptr<PremiumHorse>& premiumHorse);
  void HorseSkinSwatchPanel_OnPanelClosed();

  Ref<Object> GetJockeyButtonFromColor() const;
  Ref<Object> GetHorseButtonFromColor() const;
  const std::string& JockeyColor() const { return _jockeyColor; }

  Ref<TextField> HorseNameLabel;
  Ref<TextField> JockeyNameLabel;
  Ref<TextField> NickNameLabel;
  Ref<ColorWrapper> PrimaryColorSprite;
  Ref<ColorWrapper> SecondaryColorSprite;
  Ref<ColorWrapper> HorseColorSprite;
  Ref<Object> ContinueButton;
  Ref<Object> TeamColorContainer;
  Ref<Object> HorseColorContainer;
  Ref<Object> HorseColorButton;
  Ref<Object> AfterFTUEHorseColorButton;
  Ref<Object> SpecialItemsButton;
  Ref<Label> SpecialItemsEquippedTotal;
  Ref<Object> TeamColorButton;
  Ref<Object> TeamColorScrim;
  Ref<Object> RightSideContainer;
  Ref<Object> JockeyColor_BlackYellow;
  Ref<Object> JockeyColor_BlueYellow;
  Ref<Object> JockeyColor_GreenRed;
  Ref<Object> JockeyColor_OrangeWhite;
  Ref<Object> JockeyColor_PurpleWhite;
  Ref<Object> JockeyColor_RedWhite;
  Ref<Object> JockeyColor_SkyblueGreen;
  Ref<Object> JockeyColor_PinkWhite;
  Ref<Object> HorseColor_Black;
  Ref<Object> HorseColor_Brown;
  Ref<Object> HorseColor_BrownLight;
  Ref<Object> HorseColor_Gray;
  Ref<Object> HorseSwatchPanel;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<HorseAppearanceIcon> TeamHorseIcon;
  Ref<Object> FlashScrim;
  Ref<Object> FlashSprite;
  Ref<Object> SpecialItemsPanel;

 private:
  void Start() override;
  void OnDestroy() override;

  Routine SetUpWhenTheBarnIsThere();
  void SetUpScreen();
  void ShowCurrentSilks();
  void UpdateHorseTextures();
  // Puts the coat on the horse at the main stall, from whichever folder holds it. Answers whether
  // it is a plain coat.
  bool DressCoat(const std::string& coat);
  void ShowCoatSwatch(const std::string& coat);
  void HideChoosers();
  void OpenChooser(const Ref<Object>& chooser);
  void ShowGoldenTack();
  void WriteGoldenTackTotal();
  bool SaveStep();
  Routine DoCameraFlash(std::shared_ptr<PremiumHorse> premiumHorse);
  // While the tutorial has not opened the barn, the four plain coats can be chosen freely.
  static bool IsHorseEditingAllowed();

  std::string _jockeyColor;
  std::string _horseColor;
  std::string _jockeySkin;
  // The breed that a plain coat goes with: the horse's own, unless it came in a hybrid coat.
  Ref<Object> _jockeyShirt;
  Ref<Object> _jockeyHead;
  Ref<Object> _horseCap;
  Ref<Object> _horseBody;
  Ref<HorseSkinSwatchPanel> _horseSwatchPanel;
  std::string _exitScreen = std::string(Screens::SCREEN_SHARE);
};
