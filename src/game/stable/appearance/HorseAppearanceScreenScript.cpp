/*
 * Runs the naming and dressing screen from its first frame to its exit. Working copies of the
 * silks, coat and jockey skin are taken from the active horse at set-up; each choice changes a
 * copy, and UpdateHorseTextures then repaints the horse at the main stall and both icons from
 * them. The skin panel goes the other way: it changes the horse itself and this screen reads the
 * result back. Continue checks the three names, writes names and copies to the profile and horse,
 * and only then leaves for the exit screen chosen in Init.
 */
#include "game/stable/appearance/HorseAppearanceScreenScript.h"

#include <array>

#include "engine/assets/Assets.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/career/season/GoldenTackNotifComponent.h"
#include "game/data/Helpers.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/DateTime.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/appearance/ColorWrapper.h"
#include "game/stable/appearance/CountryColorSelector.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/stable/appearance/HorseSkinSwatchPanel.h"
#include "game/stable/appearance/LockedHorseTextureButton.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HorseAppearanceScreenScript) {
  FIELDS(HorseNameLabel, JockeyNameLabel, NickNameLabel, PrimaryColorSprite, SecondaryColorSprite,
         HorseColorSprite, ContinueButton, TeamColorContainer, HorseColorContainer,
         HorseColorButton, AfterFTUEHorseColorButton, SpecialItemsButton, SpecialItemsEquippedTotal,
         TeamColorButton, TeamColorScrim, RightSideContainer, JockeyColor_BlackYellow,
         JockeyColor_BlueYellow, JockeyColor_GreenRed, JockeyColor_OrangeWhite,
         JockeyColor_PurpleWhite, JockeyColor_RedWhite, JockeyColor_SkyblueGreen,
         JockeyColor_PinkWhite, HorseColor_Black, HorseColor_Brown, HorseColor_BrownLight,
         HorseColor_Gray, HorseSwatchPanel, HorseIcon, TeamHorseIcon, FlashScrim, FlashSprite,
         SpecialItemsPanel);
  // These are the methods the header marks as bound in the layout, so a rename has to be made in
  // both places and in the layout.
  HANDLERS(OnContinuePressed, GetHorseshoes, OnColorTap, OnHorseColorTapAfterFTUE, OnHorseColorTap,
           OnNoColorTap, OnJockeyColorSelect, OnHorseColorSelect, OnViewBreedingUnlocks,
           OnSpecialItemSelectTap, CloseSpecialItemsPanel, OnNoHorseName, OnNoJockeyName);
}

namespace {

// Buttons and textures share the end of their names and differ in the prefix, so swapping prefixes
// turns one into the other: "Color_RedWhite" is the button for "Shirt_RedWhite", and
// "HorseColor_Black" the one for "Horse_Black".
constexpr std::string_view ShirtPrefix = "Shirt_";
constexpr std::string_view SilkButtonPrefix = "Color_";
constexpr std::string_view CoatButtonPrefix = "HorseColor_";
constexpr std::string_view CoatPrefix = "Horse_";
constexpr std::string_view HybridBreed = "hybrid";
constexpr std::string_view ForcedNextScreen = "forcedNextScreen";
// The scrim comes on halfway through the growth of the flash sprite, 0.05 of its 0.1 seconds, so
// the two overlap.
constexpr float FlashGrowTime = 0.1f;
constexpr float FlashScrimDelay = 0.05f;
constexpr int FlashFrames = 4;
// Seconds of real time to wait for the barn before the screen is set up without it.
constexpr double BarnWait = 5;

// Replaces the first occurrence only, wherever it stands in the text. Text without `from` comes
// back unchanged, so a name that lacks the prefix simply matches no button later on.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (const size_t at = result.find(from); at != std::string::npos)
    result.replace(at, from.size(), to);
  return result;
}

// A std::any gives up its value only to the exact type stored, so each way a caller may have
// passed text is tried in turn. A missing parameter and one of another type both answer nullopt,
// which lets the caller use its default.
std::optional<std::string> TextParameter(const ScreenParams& params, std::string_view name) {
  const auto found = params.find(std::string(name));
  if (found == params.end()) return std::nullopt;
  const std::any& value = found->second;
  if (const auto* text = std::any_cast<std::string>(&value)) return *text;
  if (const auto* view = std::any_cast<std::string_view>(&value)) return std::string(*view);
  if (const auto* chars = std::any_cast<const char*>(&value)) return std::string(*chars);
  return std::nullopt;
}

// A missing button, child or widget answers white, so callers can set the result without checking.
Color ColorOfChild(const Ref<Object>& button, std::string_view child) {
  const Ref<Object> found = button ? button->Find(child) : nullptr;
  const Ref<Widget> widget = found ? found->Get<Widget>() : nullptr;
  return widget ? widget->GetColor() : Colors::White;
}

void SetChildSprite(const Ref<Object>& button, std::string_view child, std::string_view sprite) {
  const Ref<Object> found = button ? button->Find(child) : nullptr;
  if (const Ref<Sprite> shown = found ? found->Get<Sprite>() : nullptr) shown->SetSprite(sprite);
}

// The wrapper carries the colour, while the picture belongs to the Sprite on the same object.
// Without either, nothing happens.
void SetSprite(const Ref<ColorWrapper>& wrapper, std::string_view sprite) {
  if (const Ref<Sprite> shown = wrapper ? wrapper->GetObject().Get<Sprite>() : nullptr)
    shown->SetSprite(sprite);
}

Ref<Panel> PanelOf(const Ref<Object>& object) { return object ? object->Get<Panel>() : nullptr; }

// Switches the object on first, then starts it from transparent. An object without a Panel has
// nothing to fade and just appears at once.
void FadeIn(const Ref<Object>& object, float seconds) {
  object->SetActive(true);
  if (const Ref<Panel> panel = PanelOf(object)) {
    panel->SetAlpha(0);
    Tweens::Fade(panel, 1, seconds).SetEase(Ease::InSine);
  }
}

}  // namespace

// Opening

void HorseAppearanceScreenScript::Init(const ScreenParams& screenParams) {
  WDScreenBase::Init(screenParams);
  _exitScreen =
      TextParameter(screenParams, ForcedNextScreen).value_or(std::string(Screens::SCREEN_SHARE));
  // These events are static and outlive the screen, so each subscription made here has its
  // counterpart in OnDestroy. One added here without the other would leave the event calling a
  // screen that is gone.
  CountryColorSelector::OnSelected.Subscribe(this,
                                             &HorseAppearanceScreenScript::OnCountryIconPressed);
  LockedHorseTextureButton::OnSelected.Subscribe(
      this, &HorseAppearanceScreenScript::OnPremiumHorseColorSelect);
  HorseSkinSwatchPanel::OnSkinSelected.Subscribe(
      this, &HorseAppearanceScreenScript::HorseSkinSwatchPanel_OnSkinSelected);
  HorseSkinSwatchPanel::OnPanelClosed.Subscribe(
      this, &HorseAppearanceScreenScript::HorseSkinSwatchPanel_OnPanelClosed);
  // If the barn is not there yet, SetUpWhenTheBarnIsThere makes this call once it arrives.
  if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
}

void HorseAppearanceScreenScript::OnDestroy() {
  CountryColorSelector::OnSelected.Unsubscribe(this);
  LockedHorseTextureButton::OnSelected.Unsubscribe(this);
  HorseSkinSwatchPanel::OnSkinSelected.Unsubscribe(this);
  HorseSkinSwatchPanel::OnPanelClosed.Unsubscribe(this);
}

// Hides everything that appears later and fills the skin panel once, before switching it off. The
// golden tack button shows only when free editing of the horse is over. The rest of the set-up may
// have to wait for the barn, so it runs as a routine.
void HorseAppearanceScreenScript::Start() {
  RightSideContainer->SetActive(false);
  SpecialItemsPanel->SetActive(false);
  SpecialItemsButton->SetActive(!IsHorseEditingAllowed());

  _horseSwatchPanel = HorseSwatchPanel->Get<HorseSkinSwatchPanel>();
  _horseSwatchPanel->SetData();
  HorseSwatchPanel->SetActive(false);
  FlashScrim->SetActive(false);
  FlashSprite->SetActive(false);
  StartRoutine(SetUpWhenTheBarnIsThere());
}

// At start-up the screen can arrive in the same frame as the scene of the barn, before it.
Routine HorseAppearanceScreenScript::SetUpWhenTheBarnIsThere() {
  if (!BarnHelpers::Instance) {
    // The wait ends with the barn or after five seconds, whichever comes first. Without a barn the
    // screen still opens, with names, swatches and icons but no horse to dress.
    const double giveUpAt = Time::RealNow() + BarnWait;
    co_await Until([giveUpAt] { return BarnHelpers::Instance || Time::RealNow() >= giveUpAt; });
    if (BarnHelpers::Instance) BarnHelpers::Instance->EnableMainCamera();
  }
  SetUpScreen();
  // SetUpScreen has drawn the icons from the colour names alone; this draws them again from the
  // horse itself.
  if (const auto horse = UserHorseManager::GetActiveHorse()) {
    HorseIcon->SetHorseIcon(horse);
    TeamHorseIcon->SetHorseIcon(horse);
  }
}

void HorseAppearanceScreenScript::SetUpScreen() {
  // The barn stands in for the backdrop; this may be the first screen that shows it.
  if (ScreenManager::Instance) {
    ScreenManager::Instance->SetBackgroundVisibility(false, BackgroundManager::Backgrounds::NORMAL);
    ScreenManager::Instance->ShowEngineTexture();
  }

  const Ref<Object> model =
      BarnHelpers::Instance ? BarnHelpers::Instance->GetFrontEndHorseAtIndex(0) : nullptr;
  // Remembers the four parts of the model that take textures. Without a model they stay null, and
  // the dressing methods test for that before they use them.
  if (const Ref<HorseTextureHelper> dresser = model ? model->Get<HorseTextureHelper>() : nullptr) {
    _jockeyShirt = dresser->Shirt;
    _jockeyHead = dresser->JockeyFace;
    _horseCap = dresser->Cap;
    _horseBody = dresser->Horse;
  } else {
    Logger::Error("Can't find the horse textures to color things.");
  }

  const auto horse = UserHorseManager::GetActiveHorse();
  const User& user = *UserDataManager::Instance->userData;
  std::string nickName = user.nickName();
  // A player with no nickname sees a generated guest name. It goes only into the text field here,
  // and reaches the profile when SaveStep accepts it.
  if (nickName.empty()) nickName = UIUtils::GenerateGuestUsername();
  HorseNameLabel->SetText(horse->name());
  JockeyNameLabel->SetText(horse->jockeyname());
  NickNameLabel->SetText(nickName);

  // The copies must be filled before the calls below, which draw the swatches, the model and the
  // icons from them.
  _jockeyColor = horse->jockeycolor();
  _horseColor = horse->horsecolor();
  _jockeySkin = horse->jockeyskin();

  ShowCurrentSilks();
  ShowCoatSwatch(_horseColor);
  AfterFTUEHorseColorButton->SetActive(true);
  UpdateHorseTextures();
  HideChoosers();
  StartRoutine(Helpers::SmoothZoomIn(ZoomedFieldOfView));
  if (ScreenManager::Instance) {
    StartRoutine(
        ScreenManager::Instance->CustomTransitionLeftFromRight(RightSideContainer, SlideInDelay));
  }
  WriteGoldenTackTotal();
}

void HorseAppearanceScreenScript::ShowCurrentSilks() {
  // Silks with a button take both swatch colours from that button: "Shirt_GreenRed" looks for
  // "Color_GreenRed". Country silks have no such button and fall through to the flag.
  if (const Ref<Object> button = GetJockeyButtonFromColor()) {
    PrimaryColorSprite->SetColor(ColorOfChild(button, "PrimaryColor"));
    SecondaryColorSprite->SetColor(ColorOfChild(button, "SecondaryColor"));
    return;
  }
  const std::string_view flag =
      CountryColorSelector::FlagSprite(Helpers::GetCountrySpriteFromJockeyColor(_jockeyColor));
  // A flag fills the primary swatch alone. White lets it keep its own colours, and zero alpha
  // hides the second swatch. With no flag either, both swatches stay as they were and the name is
  // logged.
  if (!flag.empty()) {
    SetSprite(PrimaryColorSprite, flag);
    PrimaryColorSprite->SetColor(Colors::White);
    SecondaryColorSprite->SetColor(Colors::White.WithAlpha(0));
    return;
  }
  Logger::Error("HEY DIDN'T FIND A THING CALLED " +
                Replaced(_jockeyColor, ShirtPrefix, SilkButtonPrefix));
}

// Dressing

void HorseAppearanceScreenScript::UpdateHorseTextures() {
  // The silks need the whole model: with one part missing, shirt, cap and face are all left alone.
  // The coat below does not depend on this test, since DressCoat looks at the body by itself.
  const bool hasModel = _jockeyShirt && _jockeyHead && _horseCap && _horseBody;
  if (hasModel) {
    HorseTextureHelper::SetTexture(_jockeyShirt, Helpers::GetTexture("Shirt", _jockeyColor));
    // The cap has no stored name of its own; it is worked out from the shirt, so the two change
    // together.
    HorseTextureHelper::SetTexture(
        _horseCap, Helpers::GetTexture("Caps", HorseTextureHelper::CapFromShirt(_jockeyColor)));
    HorseTextureHelper::SetTexture(_jockeyHead, Helpers::GetTexture("Jockey_Face", _jockeySkin));
  } else {
    Logger::Error("AHHHHH NO HORSE TEXTURESZZZZ");
  }
  // The coat is kept whether or not there is a model to show it on. A plain coat leaves the breed
  // as it is: a coat is found in whichever folder holds it.
  const auto horse = UserHorseManager::GetActiveHorse();
  // The coat reaches the active horse here, at once and not on Continue. An empty name is skipped
  // so that it can't overwrite the coat the horse has. A coat that isn't plain also makes the
  // breed "hybrid".
  if (horse && !_horseColor.empty()) {
    if (!DressCoat(_horseColor)) horse->SetBreed(std::string(HybridBreed));
    horse->SetHorsecolor(_horseColor);
  }
  // The icons are drawn from the copies and not from the horse, because country silks are not
  // written to the horse until SaveStep.
  HorseIcon->SetHorseIconFromJockeyColorAndHorseColor(_jockeyColor, _horseColor);
  TeamHorseIcon->SetHorseIconFromJockeyColorAndHorseColor(_jockeyColor, _horseColor);
}

bool HorseAppearanceScreenScript::DressCoat(const std::string& coat) {
  // The asset itself decides: "Horse_Black" is plain if HorseTextures/Horse/Horse_Black exists,
  // and any other name is taken from Horse_Hybrid. The answer is the same with no body to dress,
  // so the breed can be settled without a model.
  const bool isPlain = Assets::Exists<Texture>("HorseTextures/Horse/" + coat);
  if (_horseBody) {
    HorseTextureHelper::SetTexture(_horseBody,
                                   Helpers::GetTexture(isPlain ? "Horse" : "Horse_Hybrid", coat));
  }
  return isPlain;
}

// A coat of its own art shows its swatch; a plain one, the blank swatch in its colour.
void HorseAppearanceScreenScript::ShowCoatSwatch(const std::string& coat) {
  const Ref<Sprite> swatch =
      HorseColorSprite ? HorseColorSprite->GetObject().Get<Sprite>() : nullptr;
  if (swatch && SpriteAtlas::Find(coat)) {
    swatch->SetSprite(coat);
    HorseColorSprite->SetColor(Colors::White);
    return;
  }
  // The sprite has to be put back as well as the colour, since an earlier coat may have left its
  // own art in the swatch.
  if (swatch) swatch->SetSprite(CoatSwatchSprite);
  HorseColorSprite->SetColor(Color::FromPixel(Helpers::GetColorFromHorseColor(coat)));
}

// Silks

void HorseAppearanceScreenScript::OnColorTap() {
  AudioManager::ButtonSound();
  OpenChooser(TeamColorContainer);
}

void HorseAppearanceScreenScript::OnJockeyColorSelect(Ref<Object> button) {
  AudioManager::ButtonSound();
  HideChoosers();
  // The button's name is the choice: "Color_PinkWhite" becomes "Shirt_PinkWhite". Unlike country
  // silks, these are written to the horse straight away.
  _jockeyColor = Replaced(button->Name(), SilkButtonPrefix, ShirtPrefix);
  UserHorseManager::GetActiveHorse()->SetJockeycolor(_jockeyColor);
  SetChildSprite(button, "PrimaryColor", FlatSwatchSprite);
  SetChildSprite(button, "SecondaryColor", FlatSwatchSprite);
  PrimaryColorSprite->SetColor(ColorOfChild(button, "PrimaryColor"));
  // An earlier country choice may have left a flag in this swatch, so it is made flat again.
  // Setting the second swatch's colour likewise undoes the zero alpha that hid it.
  SetSprite(PrimaryColorSprite, FlatSwatchSprite);
  SecondaryColorSprite->SetColor(ColorOfChild(button, "SecondaryColor"));
  UpdateHorseTextures();
}

void HorseAppearanceScreenScript::OnCountryIconPressed(const Ref<CountryColorSelector>& selector) {
  AudioManager::ButtonSound();
  HideChoosers();
  // The silks of a country are named by the prefix and the country's name. They stay in the copy,
  // shown on the model and icons, until SaveStep writes them to the horse.
  _jockeyColor =
      std::string(ShirtPrefix) + std::string(CountryColorSelector::NameOf(selector->Country));
  PrimaryColorSprite->SetColor(Colors::White);
  // The swatch takes the selector's flag only if the atlas has that sprite; otherwise it keeps the
  // picture it had.
  if (selector->CountryIcon && SpriteAtlas::Find(selector->CountryIcon->SpriteName()))
    SetSprite(PrimaryColorSprite, selector->CountryIcon->SpriteName());
  SecondaryColorSprite->SetColor(Colors::White.WithAlpha(0));
  UpdateHorseTextures();
}

// Coats

void HorseAppearanceScreenScript::OnHorseColorTapAfterFTUE() {
  AudioManager::ButtonSound();
  // One button has two uses. While free editing is allowed it opens the chooser of plain coats;
  // afterwards it opens the panel of premium coats. OnHorseColorTap makes no sound of its own, so
  // the one above serves both.
  if (IsHorseEditingAllowed()) return OnHorseColorTap();
  FadeIn(HorseSwatchPanel, PanelFadeTime);
  _horseSwatchPanel->ShowBreedingPanel();
}

void HorseAppearanceScreenScript::OnHorseColorTap() { OpenChooser(HorseColorContainer); }

void HorseAppearanceScreenScript::OnViewBreedingUnlocks() {
  HorseSwatchPanel->SetActive(true);
  // Closing the panel fades it to zero alpha, so switching it on again is not enough to make it
  // visible.
  if (const Ref<Panel> panel = PanelOf(HorseSwatchPanel)) panel->SetAlpha(1);
  _horseSwatchPanel->ShowBreedingPanel();
}

void HorseAppearanceScreenScript::OnHorseColorSelect(Ref<Object> button) {
  AudioManager::ButtonSound();
  HideChoosers();
  // "HorseColor_Gray" becomes "Horse_Gray". The swatch goes back to the blank sprite, tinted with
  // the button's colour, in case a premium coat left its art there.
  _horseColor = Replaced(button->Name(), CoatButtonPrefix, CoatPrefix);
  SetSprite(HorseColorSprite, CoatSwatchSprite);
  HorseColorSprite->SetColor(ColorOfChild(button, "PrimaryColor"));
  UpdateHorseTextures();
}

void HorseAppearanceScreenScript::OnPremiumHorseColorSelect(
    const Ref<LockedHorseTextureButton>& button) {
  AudioManager::ButtonSound();
  HideChoosers();
  // The coat's texture name and the sprite on its button are separate: the first dresses the
  // horse, the second fills the swatch, untinted. UpdateHorseTextures then writes the coat to the
  // horse and sets the breed if needed.
  _horseColor = button->ActualTextureName;
  if (button->ButtonSprite) SetSprite(HorseColorSprite, button->ButtonSprite->SpriteName());
  HorseColorSprite->SetColor(Colors::White);
  UpdateHorseTextures();
}

void HorseAppearanceScreenScript::HorseSkinSwatchPanel_OnSkinSelected(
    const std::shared_ptr<PremiumHorse>& premiumHorse) {
  StartRoutine(DoCameraFlash(premiumHorse));
}

// Plays the flash that covers the change of coat. The sound and the growing sprite start after
// 0.25 seconds, the scrim follows 0.05 seconds later and stays for four frames, and the panel
// starts to close behind it. The coat is taken by value because the routine outlives the event
// that started it and still needs it after the waits.
Routine HorseAppearanceScreenScript::DoCameraFlash(std::shared_ptr<PremiumHorse> premiumHorse) {
  co_await Seconds(0.25f);
  if (AudioManager::instance) AudioManager::instance->PlayStallorySound();
  FlashSprite->SetLocalScale(0);
  FlashSprite->SetActive(true);
  Tweens::Scale(FlashSprite, 1, FlashGrowTime).OnComplete(FlashSprite, [sprite = FlashSprite] {
    sprite->SetActive(false);
  });
  co_await Seconds(FlashScrimDelay);
  FlashScrim->SetActive(true);
  for (int frame = 0; frame < FlashFrames; ++frame) co_await NextFrame();
  // The panel has already put this coat on the horse. The copy must follow, or the next
  // UpdateHorseTextures or SaveStep would write the old coat back over the one paid for.
  _horseColor = premiumHorse->id;
  _horseSwatchPanel->Close();
  FlashScrim->SetActive(false);
}

// What was only tried on in the panel comes off the horse at the main stall too.
void HorseAppearanceScreenScript::HorseSkinSwatchPanel_OnPanelClosed() {
  // The panel raises this after it has put the kept coat back on the horse, so the horse is the
  // source here and not the copies. The answer of DressCoat is ignored, as the panel has set the
  // breed along with the coat.
  const auto horse = UserHorseManager::GetActiveHorse();
  if (!horse) return;
  HorseIcon->SetHorseIcon(horse);
  TeamHorseIcon->SetHorseIcon(horse);
  DressCoat(horse->horsecolor());
  ShowCoatSwatch(horse->horsecolor());
}

void HorseAppearanceScreenScript::OnNoColorTap() {
  AudioManager::ButtonSound();
  HideChoosers();
}

void HorseAppearanceScreenScript::GetHorseshoes() {
  if (ScreenManager::Instance) ScreenManager::Instance->ShowBuyPremiumScreen();
}

// Choosers

void HorseAppearanceScreenScript::OpenChooser(const Ref<Object>& chooser) {
  // The chooser unfolds downwards from flat: a scale of (1, 1, 1) is set to (1, 0, 1) and Y grows
  // back to 1 in 0.2 seconds. X and Z keep what the layout gave them.
  chooser->SetActive(true);
  TeamColorScrim->SetActive(true);
  const Vec3 scale = chooser->LocalScale();
  chooser->SetLocalScale({scale.x, 0, scale.z});
  Tweens::ScaleY(chooser, 1, ChooserGrowTime);
}

// Closes both choosers and the scrim they share, so a caller needn't know which one was open.
void HorseAppearanceScreenScript::HideChoosers() {
  TeamColorContainer->SetActive(false);
  HorseColorContainer->SetActive(false);
  TeamColorScrim->SetActive(false);
}

// Answers null when no button carries the name, as with country silks. ShowCurrentSilks relies on
// that to go on to the flags.
Ref<Object> HorseAppearanceScreenScript::GetJockeyButtonFromColor() const {
  const std::array buttons{JockeyColor_BlackYellow,  JockeyColor_BlueYellow,  JockeyColor_GreenRed,
                           JockeyColor_OrangeWhite,  JockeyColor_PurpleWhite, JockeyColor_RedWhite,
                           JockeyColor_SkyblueGreen, JockeyColor_PinkWhite};
  const std::string name = Replaced(_jockeyColor, ShirtPrefix, SilkButtonPrefix);
  for (const Ref<Object>& button : buttons) {
    if (button && button->Name() == name) return button;
  }
  return nullptr;
}

Ref<Object> HorseAppearanceScreenScript::GetHorseButtonFromColor() const {
  const std::array buttons{HorseColor_Black, HorseColor_Brown, HorseColor_BrownLight,
                           HorseColor_Gray};
  // Whole names are compared, so "Horse_Brown" finds "HorseColor_Brown" and never
  // "HorseColor_BrownLight". A premium coat finds no button and answers null.
  const std::string name = Replaced(_horseColor, CoatPrefix, CoatButtonPrefix);
  for (const Ref<Object>& button : buttons) {
    if (button && button->Name() == name) return button;
  }
  return nullptr;
}

// Golden tack

void HorseAppearanceScreenScript::OnSpecialItemSelectTap() {
  AudioManager::ButtonSound();
  // The rows are filled before the panel fades in, so it never opens on the state of an earlier
  // visit.
  ShowGoldenTack();
  FadeIn(SpecialItemsPanel, PanelFadeTime);
  if (const auto badge = GetObject().GetInChildren<GoldenTackNotifComponent>()) badge->HideIcon();
}

void HorseAppearanceScreenScript::CloseSpecialItemsPanel() {
  AudioManager::ButtonSound();
  WriteGoldenTackTotal();
  const Ref<Panel> panel = PanelOf(SpecialItemsPanel);
  // Without a Panel there is nothing to fade and the object goes off at once. Otherwise it must
  // stay on until the fade has finished, and only the tween's end switches it off.
  if (!panel) return SpecialItemsPanel->SetActive(false);
  Tweens::Fade(panel, 0, PanelFadeTime)
      .SetEase(Ease::OutSine)
      .OnComplete(SpecialItemsPanel,
                  [panelObject = SpecialItemsPanel] { panelObject->SetActive(false); });
}

// Each piece has a row in the panel, named as the profile names the piece.
void HorseAppearanceScreenScript::ShowGoldenTack() {
  for (const AwardItem item : AwardItemManager::AllItems) {
    // A piece without a row is passed over, and so is any part a row lacks; the layout may show
    // fewer pieces than the profile knows.
    const Ref<Object> row = SpecialItemsPanel->FindBelow(NameOf(item));
    if (!row) continue;
    const bool isUnlocked = AwardItemManager::IsAwardItemUnlocked(item);
    const bool isEquipped = AwardItemManager::IsAwardItemEquipped(item);
    if (const Ref<Object> status = row->Find("Status")) {
      if (const Ref<Label> label = status->Get<Label>()) {
        // Being equipped is tested first, so the text says "EQUIPPED" whatever the unlocked state
        // is. "NOT EQUIPPED" therefore means unlocked but not worn.
        label->SetText(iLoc::T(isEquipped ? "EQUIPPED" : isUnlocked ? "NOT EQUIPPED" : "LOCKED"));
      }
    }
    if (const Ref<Object> check = row->Find("Equipped")) check->SetActive(isEquipped);
    if (const Ref<Object> lock = row->Find("Lock")) lock->SetActive(!isUnlocked);
  }
}

void HorseAppearanceScreenScript::WriteGoldenTackTotal() {
  int equipped = 0;
  for (const AwardItem item : AwardItemManager::AllItems) {
    if (AwardItemManager::IsAwardItemEquipped(item)) ++equipped;
  }
  // Counts afresh each time instead of keeping a number. With two pieces worn out of five it would
  // read "2/5", followed by the translated word.
  SpecialItemsEquippedTotal->SetText(std::to_string(equipped) + "/" +
                                     std::to_string(AwardItemManager::AllItems.size()) + " " +
                                     iLoc::T("EQUIPPED").ToString());
}

// Continue

void HorseAppearanceScreenScript::OnContinuePressed() {
  AudioManager::ButtonSound();
  // A refused name leaves the player here with the popup, and nothing moves. Once all is saved,
  // the right side slides away and the next screen follows 0.45 seconds later.
  if (!SaveStep()) return;
  UIUtils::PunchScale(ContinueButton);
  ScreenManager::Instance->CustomTransitionItemRight(RightSideContainer);
  CallLater(ExitDelay, [this] {
    ScreenManager::Instance->InitializeNewScreen(_exitScreen, ScreenTweens::NONE, false, {}, true);
  });
}

// Each check stops at its popup; what the ones before it wrote stays written.
bool HorseAppearanceScreenScript::SaveStep() {
  // The order is nickname, horse name, jockey name. With a good nickname and an empty horse name,
  // the nickname is stored, the horse is left alone and the answer is false.
  ScreenManager& screens = *ScreenManager::Instance;
  User& user = *UserDataManager::Instance->userData;
  const std::string nickName = NickNameLabel->Text();
  if (!UIUtils::IsValidString(nickName)) {
    screens.CreateMiniPopup(iLoc::T("popupNoNickName"), BetterPopupButton("OKAY", this, [] {}));
    return false;
  }
  user.SetNickName(nickName);

  const auto horse = UserHorseManager::GetActiveHorse();
  const std::string horseName = HorseNameLabel->Text();
  if (!UIUtils::IsValidString(horseName)) {
    screens.CreateMiniPopup(iLoc::T("popupNoHorseName"),
                            BetterPopupButton("OKAY", this, [this] { OnNoHorseName(); }));
    return false;
  }
  horse->SetName(horseName);

  const std::string jockeyName = JockeyNameLabel->Text();
  if (!UIUtils::IsValidString(jockeyName)) {
    screens.CreateMiniPopup(iLoc::T("popupNoJockeyName"),
                            BetterPopupButton("OKAY", this, [this] { OnNoJockeyName(); }));
    return false;
  }
  horse->SetJockeyname(jockeyName);
  // The copies go to the horse only after all three names have passed. For country silks this is
  // the first time they reach it.
  horse->SetJockeycolor(_jockeyColor);
  horse->SetHorsecolor(_horseColor);
  horse->SetJockeyskin(_jockeySkin);
  // The date is set once: a horse that already has one keeps it on later visits to the screen.
  if (!horse->adultDate()) horse->SetAdultDate(Wendrel::Utils::DateTime::Now());
  return true;
}

void HorseAppearanceScreenScript::OnNoHorseName() { Logger::Debug("No horse name"); }

void HorseAppearanceScreenScript::OnNoJockeyName() { Logger::Debug("No jockey name"); }

bool HorseAppearanceScreenScript::IsHorseEditingAllowed() {
  return FTUEManager::IsHorseEditingAllowed();
}
