/*
 * Fills a scrolling grid with ages by copying one template entry, asks over it for consent to data
 * collection, and on Continue saves the age that sits in the centre before the screen changes. The
 * consent answer goes to the platform settings and the age to the user data, and neither step
 * waits for the other. Start has to build the picker before the delayed centring can find its
 * entry. The terms and privacy buttons first raise a popup, whose YES button opens the page.
 */
#include "game/ui/screens/AgeSelectionScreenScript.h"

#include <fmt/format.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "game/data/Helpers.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/screens/OutwardLinkComponent.h"
#include "platform/Platform.h"

namespace {

Wendrel::Logger logger("AgeSelectionScreenScript");

Ref<Label> LabelOf(const Object& entry) { return entry.GetInChildren<Label>(true); }

}  // namespace

COMPONENT(AgeSelectionScreenScript) {
  FIELDS(ScrollGrid, templateThirteen, ContinueButton, Centerer);
  HANDLERS(SaveConfirmDataCollection, DontSaveConfirmDataCollection, InitialCenter,
           OnContinueClicked, OnTosClicked, OnPrivacyClicked, OpenTOS, OpenPrivacy);
}

void AgeSelectionScreenScript::Start() {
  BuildPicker();
  AskForConsent();
}

// The grid orders its entries by name, so one-digit ages carry a leading zero.
void AgeSelectionScreenScript::BuildPicker() {
  for (int age = YoungestAge; age <= OldestAge; ++age) {
    // The template itself already stands in the grid as 13, and a copy for that age would show it
    // twice. Ages 4 to 99 are 96 entries, so the loop makes 95 copies.
    if (age == TemplateAge) continue;
    const Ref<Object> entry = Instantiate(templateThirteen, ScrollGrid);
    // Without the zero "10" would sort before "4"; as "04" it comes first.
    entry->SetName(fmt::format("{:02}", age));
    entry->SetLocalPosition(Vec3(0));
    entry->SetLocalScale(1);
    // The label carries the plain number, "4" and not "04", and PickedAge reads the age back from
    // this text.
    if (const Ref<Label> label = LabelOf(*entry)) label->SetText(std::to_string(age));
  }
  ScrollGrid->Reposition();
  // The list is centred 0.1 s after the grid has been told to lay out its entries, not in the same
  // call.
  CallLater(InitialCenterDelay, "InitialCenter");
}

void AgeSelectionScreenScript::AskForConsent() {
  ScreenManager::Instance->CreatePopup(
      iLoc::T("AcceptDataCollectionPopTitle"), iLoc::T("AcceptDataCollectionPopBody"), false,
      PopupButton("I Agree", GetObject(), "SaveConfirmDataCollection"),
      PopupButton("Disagree", GetObject(), "DontSaveConfirmDataCollection"));
}

void AgeSelectionScreenScript::StoreConsent(bool accepted) {
  platform::Settings& settings = platform::Current().Settings();
  // A refusal is written as 0 and not left unset, so both answers leave a value behind.
  settings.SetInt(PlayerPrefKeys::AcceptedDataCollection, accepted ? 1 : 0);
  settings.Save();
}

void AgeSelectionScreenScript::SaveConfirmDataCollection() { StoreConsent(true); }
void AgeSelectionScreenScript::DontSaveConfirmDataCollection() { StoreConsent(false); }

void AgeSelectionScreenScript::InitialCenter() {
  // Entries are found by their names. The default of 12 has two digits and matches as it is; a
  // default below 10 would need the leading zero that BuildPicker gives.
  if (const Ref<Object> twelve = ScrollGrid->GetObject().Find(std::to_string(DefaultAge))) {
    Centerer->CentreOn(twelve, /*atOnce=*/true);
  }
}

// The age comes from the text of the centred entry, so that text has to stay a bare number. With
// nothing centred, or an entry without a label, the answer is 12.
int AgeSelectionScreenScript::PickedAge() const {
  const Ref<Object> centred = Centerer->CentredItem();
  if (!centred) return DefaultAge;
  logger.Debug("Centeredobject is " + centred->Name());
  const Ref<Label> label = LabelOf(*centred);
  return label ? Helpers::IntFromString(label->Text()) : DefaultAge;
}

void AgeSelectionScreenScript::OnContinueClicked() {
  // The first press takes the exit. Later presses during the half second before the change return
  // here, so the age is not saved again and no second change is queued.
  if (std::exchange(_isExiting, true)) return;
  const int age = PickedAge();
  logger.Debug(fmt::format("User picked age of {}", age));
  // Saved before the delay starts, so the age is in the user data by the time the next screen is
  // asked for.
  UserDataManager::Instance->userData->SetAge(age);
  UIUtils::PunchScale(ContinueButton);
  CallLater(ExitDelay, [this] { ExitScreen(); });
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

void AgeSelectionScreenScript::ExitScreen() {
  ScreenManager::Instance->InitializeNewScreen(Screens::SCREEN_HORSEAPPEARANCE,
                                               ScreenTweens::TWEEN_LEFT);
}

void AgeSelectionScreenScript::OnTosClicked() {
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupExitToTos"),
                                           BetterPopupButton("YES", this, [this] { OpenTOS(); }));
}

void AgeSelectionScreenScript::OnPrivacyClicked() {
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("popupExitToPrivacy"), BetterPopupButton("YES", this, [this] { OpenPrivacy(); }));
}

void AgeSelectionScreenScript::OpenTOS() {
  OutwardLinkComponent::Open(OutwardLinkComponent::TermsKey);
}
void AgeSelectionScreenScript::OpenPrivacy() {
  OutwardLinkComponent::Open(OutwardLinkComponent::PrivacyKey);
}
