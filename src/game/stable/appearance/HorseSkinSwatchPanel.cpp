/*
 * Lists the premium coats, lets the player try them on the horse at the main stall, and sells
 * them. A tap on a swatch dresses only the model and brings up the confirm button, which either
 * unlocks the coat or pays to wear it. The panel remembers the coat and breed the horse wore on
 * opening, replaces them when a coat is paid for, and puts the remembered pair back on when it
 * goes. Callers run SetData once to build the list, then ShowBreedingPanel each time it opens.
 */
#include "game/stable/appearance/HorseSkinSwatchPanel.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/HorseSkinSwatch.h"
#include "game/stable/barn/BarnHelpers.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HorseSkinSwatchPanel) {
  FIELDS(PopUpTitle, BreedingScrollView, UnlockTip, BreedingPatternContainer,
         BreedingDragScrollView, ConfirmButton, ConfirmButtonBG, ConfirmButtonLabelHeader,
         ConfirmButtonLabel, ConfirmButtonCurrencyImage, HorseSkinSwatchTemplate, UnlockButtonColor,
         ChangeAppearanceButtonColor, UnlockSprite, ChangeApearanceSprite, PreviewPane);
  HANDLERS(OnCloseButtonPressed, OnConfirmButtonPressed, ScrollBreedingToTop);
}

namespace {

constexpr std::string_view HybridBreed = "hybrid";

// With no manager the answer is a static empty list, so the reference stays good and the panel
// just shows no swatches.
const PremiumHorseManager::Coats& PremiumCoats() {
  static const PremiumHorseManager::Coats none;
  return PremiumHorseManager::Instance ? PremiumHorseManager::Instance->GetPremiumHorses() : none;
}

std::string Amount(int amount) { return NumberFormat::Format(amount, "#,0"); }

}  // namespace

// Life

void HorseSkinSwatchPanel::Awake() {
  // This is the swatch's event, raised by a tap. The panel has an OnSkinSelected of its own,
  // raised only after a coat has been paid for.
  HorseSkinSwatch::OnSkinSelected.Subscribe(this,
                                            &HorseSkinSwatchPanel::HorseSkinSwatch_OnSkinSelected);
  if (const auto horse = UserHorseManager::GetActiveHorse()) {
    _previousEquippedHorseColor = horse->horsecolor();
    _previousEquippedHorseBreed = horse->breed();
  }
  if (BarnHelpers::Instance) BarnHelpers::Instance->IsBreedingActive = true;
}

void HorseSkinSwatchPanel::Start() {
  // The places given by the layout are recorded before anything moves, since each later glide is
  // measured from them.
  _confirmButtonPosition = ConfirmButton->LocalPosition();
  _previewPaneLocalPos = PreviewPane->LocalPosition();
  ParkConfirmButton();
  PreviewPane->SetLocalPosition(_previewPaneLocalPos - Vec3(PreviewPaneShift, 0, 0));
  PreviewPane->SetActive(false);
}

// However the panel is switched off, the horse gets its kept coat back. FallBack does nothing
// unless the panel has been shown.
void HorseSkinSwatchPanel::OnDisable() { FallBack(); }

void HorseSkinSwatchPanel::OnDestroy() {
  HorseSkinSwatch::OnSkinSelected.Unsubscribe(this);
  if (BarnHelpers::Instance) BarnHelpers::Instance->IsBreedingActive = false;
}

// The list

void HorseSkinSwatchPanel::SetData() {
  // Adds to the list without clearing it, so a second call would double the swatches. They are
  // stored in the order of the coats, which Refreshdata depends on.
  for (const auto& premiumHorse : PremiumCoats()) {
    const Ref<Object> swatchObject = Instantiate(HorseSkinSwatchTemplate, BreedingPatternContainer);
    swatchObject->SetName(premiumHorse->id);
    swatchObject->SetLocalScale(1);
    swatchObject->SetActive(true);
    const Ref<HorseSkinSwatch> swatch = swatchObject->Get<HorseSkinSwatch>();
    swatch->SetData(premiumHorse);
    _horseSkinSwatches.push_back(swatch);
  }
  HorseSkinSwatchTemplate->SetActive(false);
  _breedingPatternsTitle = iLoc::T("changeAppearanceLabel");
}

void HorseSkinSwatchPanel::Refreshdata() {
  const auto& coats = PremiumCoats();
  // Swatch and coat are paired by position, stopping at the shorter list.
  for (size_t i = 0; i < _horseSkinSwatches.size() && i < coats.size(); ++i) {
    if (_horseSkinSwatches[i]) _horseSkinSwatches[i]->SetData(coats[i]);
  }
  ParkConfirmButton();
}

void HorseSkinSwatchPanel::ShowBreedingPanel() {
  // The barn may have arrived after the panel.
  if (BarnHelpers::Instance) BarnHelpers::Instance->IsBreedingActive = true;
  // What the horse wears now, which the screen may have changed since the panel was made.
  if (const auto horse = UserHorseManager::GetActiveHorse()) {
    _previousEquippedHorseColor = horse->horsecolor();
    _previousEquippedHorseBreed = horse->breed();
  }
  BreedingScrollView->GetObject().SetActive(true);
  if (BreedingDragScrollView) BreedingDragScrollView->SetActive(true);
  PopUpTitle->SetText(_breedingPatternsTitle);
  UnlockTip->SetText(iLoc::T("lblHorseUnlockProtip"));
  BreedingPatternContainer->SetActive(true);
  CallLater(ScrollDelay, "ScrollBreedingToTop");
  // From here on FallBack has something to undo.
  _didShow = true;
}

void HorseSkinSwatchPanel::ScrollBreedingToTop() { BreedingScrollView->ResetPosition(); }

// Trying coats on

void HorseSkinSwatchPanel::HorseSkinSwatch_OnSkinSelected(
    const std::shared_ptr<PremiumHorse>& premiumHorse) {
  // Each tap starts from the same state, with the button parked and the pane shifted aside, so the
  // glide in is repeated for every coat.
  ParkConfirmButton();
  PreviewPane->SetLocalPosition(_previewPaneLocalPos - Vec3(PreviewPaneShift, 0, 0));
  Tweens::MoveLocal(PreviewPane, _previewPaneLocalPos, GlideTime);
  ConfirmButtonBG->SetColor(ChangeAppearanceButtonColor);

  if (BarnHelpers::Instance) {
    if (const Ref<Object> model = BarnHelpers::Instance->GetFrontEndHorseAtIndex(0)) {
      // Only the model changes; the horse keeps its own coat until a payment goes through.
      if (const Ref<HorseTextureHelper> dresser = model->Get<HorseTextureHelper>())
        dresser->PreviewHorseTexture(premiumHorse->id, true);
    }
  }
  PreviewPane->SetActive(true);
  _lastHorseClicked = premiumHorse;
  _lastHorseSelected = premiumHorse;

  const auto horse = UserHorseManager::GetActiveHorse();
  // The coat already worn has nothing to confirm, so the button stays parked and the pane glides
  // out again.
  if (horse && horse->horsecolor() == premiumHorse->id) return GlidePreviewPaneOut();

  if (ConfirmButton->LocalPosition() != _confirmButtonPosition)
    Tweens::MoveLocal(ConfirmButton, _confirmButtonPosition, GlideTime);
  const LocalizedString name = NameOf(*premiumHorse);
  if (premiumHorse->isUnlocked) {
    UnlockSprite->SetActive(false);
    ChangeApearanceSprite->SetActive(true);
    ConfirmButtonCurrencyImage->SetSprite(
        HorseSkinSwatch::CurrencySprite(premiumHorse->PrimaryCurrency() == "cash"));
    ConfirmButtonLabelHeader->SetText(iLoc::T("lblChangeButtonPrompt", {"skin", name}));
    ConfirmButtonLabel->SetText(Amount(premiumHorse->PrimaryCurrencyAmount()));
  } else {
    // Unlocking is priced in horseshoes, whichever currency the coat costs to wear.
    ConfirmButtonBG->SetColor(UnlockButtonColor);
    ConfirmButtonCurrencyImage->SetSprite(HorseSkinSwatch::CurrencySprite(false));
    UnlockSprite->SetActive(true);
    ChangeApearanceSprite->SetActive(false);
    ConfirmButtonLabelHeader->SetText(iLoc::T("UNLOCK") + LocalizedString::Verbatim(" ") + name +
                                      LocalizedString::Verbatim("?"));
    ConfirmButtonLabel->SetText(Amount(premiumHorse->unlockCost));
  }
}

void HorseSkinSwatchPanel::OnConfirmButtonPressed() {
  // The coat is held in a local and captured below, along with its price, so a tap on another
  // swatch during the balance check can't change what is bought.
  const std::shared_ptr<PremiumHorse> premiumHorse = _lastHorseClicked;
  if (!premiumHorse) return;
  const LocalizedString name = NameOf(*premiumHorse);
  if (premiumHorse->isUnlocked) {
    const std::string currency = premiumHorse->PrimaryCurrency();
    const int amount = premiumHorse->PrimaryCurrencyAmount();
    ResourceManager::Instance->DoBalanceCheckWithCallbacks(
        currency, amount, name, this,
        [this, premiumHorse, currency, amount] {
          ResourceManager::Instance->DeductCurrency(currency, amount, "horse_appearance",
                                                    premiumHorse->id);
          AudioManager::instance->PlayDingNeigh();
          UserHorseManager::SwitchActiveHorseSkin(premiumHorse->id, std::string(HybridBreed), true);
          // The new coat must become the remembered one before the event is raised. The screen
          // answers by closing the panel, and FallBack would otherwise take off the coat just paid
          // for.
          _previousEquippedHorseColor = premiumHorse->id;
          _previousEquippedHorseBreed = HybridBreed;
          OnSkinSelected.Raise(premiumHorse);
          GlidePreviewPaneOut();
          if (BarnHelpers::Instance) BarnHelpers::Instance->RefreshStable(false);
          Refreshdata();
        },
        true, {}, true);
    return;
  }
  // Unlocking doesn't put the coat on: the horse isn't switched and OnSkinSelected isn't raised.
  // Refreshdata parks the button, so wearing the coat takes another tap and a second payment.
  const int unlockCost = premiumHorse->unlockCost;
  ResourceManager::Instance->DoBalanceCheckWithCallbacks(
      ResourceManager::Currency::Premium, unlockCost, name, this,
      [this, premiumHorse, unlockCost] {
        ResourceManager::Instance->DeductCurrency(ResourceManager::Currency::Premium, unlockCost,
                                                  "horse_unlock", premiumHorse->id);
        UserDataManager::Instance->userData->AddUnlockedHorseTexture(premiumHorse->id);
        AudioManager::instance->PlayDingNeigh();
        Refreshdata();
      },
      true, {}, true);
}

// Going

// Only a coat that was paid for stays on.
void HorseSkinSwatchPanel::FallBack() {
  // Runs after a purchase too, when the remembered coat is the new one. A horse that came in coat
  // A and only tried B leaves in A; had B been paid for, it leaves in B.
  if (!_didShow) return;
  UserHorseManager::SwitchActiveHorseSkin(_previousEquippedHorseColor, _previousEquippedHorseBreed,
                                          false);
  if (BarnHelpers::Instance) BarnHelpers::Instance->RefreshStable(false);
  OnPanelClosed.Raise();
}

void HorseSkinSwatchPanel::Close() {
  // FallBack has to run before the flag is cleared, as it returns at once without it.
  FallBack();
  // Falling back once is enough; being switched off would do it again.
  _didShow = false;
  const Ref<Panel> panel = GetObject().Get<Panel>();
  if (!panel) return GetObject().SetActive(false);
  // The object stays on until the fade is over; OnDisable then finds the flag cleared.
  Tweens::Fade(panel, 0, FadeTime).SetEase(Ease::OutSine).OnComplete(this, [this] {
    GetObject().SetActive(false);
  });
}

void HorseSkinSwatchPanel::OnCloseButtonPressed() {
  AudioManager::instance->PlayButtonSound();
  Close();
}

// Parts

void HorseSkinSwatchPanel::ParkConfirmButton() {
  // A glide still under way would carry the button back up after it was parked, so it is stopped
  // first.
  Tweens::Kill(ConfirmButton);
  ConfirmButton->SetLocalPosition(_confirmButtonPosition - Vec3(0, ConfirmButtonDrop, 0));
}

void HorseSkinSwatchPanel::GlidePreviewPaneOut() {
  Tweens::MoveLocal(PreviewPane, _previewPaneLocalPos - Vec3(PreviewPaneShift, 0, 0), GlideTime);
}

LocalizedString HorseSkinSwatchPanel::NameOf(const PremiumHorse& premiumHorse) {
  return iLoc::T(premiumHorse.id).ToUpper();
}
