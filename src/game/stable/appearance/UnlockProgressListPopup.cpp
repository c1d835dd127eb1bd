/*
 * Builds two lists of rows from templates, one for premium coats and one for the silks of the
 * regions, and counts the unlocked entries while doing so. SetData must run before a list is
 * shown, because it also makes the titles that ShowList puts up. Both lists stay in the popup, and
 * showing one only switches objects on and off and swaps the texts. Rows are not updated after
 * they are made.
 */
#include "game/stable/appearance/UnlockProgressListPopup.h"

#include <string>

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "game/data/career/RegionDataManager.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/stable/appearance/BreedingPatternUnlockStatus.h"
#include "game/stable/appearance/JockeySilkUnlockStatus.h"

COMPONENT(UnlockProgressListPopup) {
  FIELDS(PopUpTitle, BreedingScrollView, JockeyScrollView, UnlockTip, JockeySilksContainer,
         BreedingPatternContainer, BreedingDragScrollView, JockeyDragScrollView,
         JockeySilkRowTemplate, BreedingPatternRowTemplate);
  HANDLERS(SetData, ShowBreedingPanel, ShowJockeySilkPanel, ScrollBreedingToTop, ScrollJockeyToTop,
           OnCloseButtonPressed);
}

namespace {

// The copy is switched on explicitly, so it shows even if the template itself is already inactive.
Ref<Object> MakeRow(const Ref<Object>& rowTemplate, const Ref<Object>& container,
                    const std::string& name) {
  const Ref<Object> row = Instantiate(rowTemplate, container);
  row->SetName(name);
  row->SetLocalScale(1);
  row->SetActive(true);
  return row;
}

// Only the title is translated; the numbers are added as they are. With 3 of 12 the English text
// ends in ": 3/12".
LocalizedString Count(const LocalizationKey& title, int have, int of) {
  return iLoc::T(title) +
         LocalizedString::Verbatim(": " + std::to_string(have) + "/" + std::to_string(of));
}

}  // namespace

// Rows are added without clearing the containers, so a second call would list everything twice.
void UnlockProgressListPopup::SetData() {
  FillBreedingPatterns();
  FillJockeySilks();
}

void UnlockProgressListPopup::FillBreedingPatterns() {
  int unlocked = 0;
  int total = 0;
  if (PremiumHorseManager::Instance) {
    for (const auto& coat : PremiumHorseManager::Instance->GetPremiumHorses()) {
      const auto row = MakeRow(BreedingPatternRowTemplate, BreedingPatternContainer, coat->id)
                           ->Get<BreedingPatternUnlockStatus>();
      row->SetLocked(true);
      row->SetImage(coat->id);
      row->SetName(iLoc::T(coat->id));
      if (coat->isUnlocked) {
        row->SetLocked(false);
        ++unlocked;
      }
      ++total;
    }
  }
  // The template is hidden only after the copies are made. Without a PremiumHorseManager there are
  // no rows and the title counts 0/0.
  BreedingPatternRowTemplate->SetActive(false);
  _BreedingPatternsTitle = Count("Breeding Patterns", unlocked, total);
}

// Every region's country has its silks, so the list runs through all of them, as its count does.
void UnlockProgressListPopup::FillJockeySilks() {
  int unlocked = 0;
  // Regions count from 1, and MAX_REGIONS itself is included.
  for (int region = 1; region <= RegionDataManager::MAX_REGIONS; ++region) {
    const auto row =
        MakeRow(JockeySilkRowTemplate, JockeySilksContainer, "Region" + std::to_string(region))
            ->Get<JockeySilkUnlockStatus>();
    row->SetLocked(true);
    row->SetImage(region);
    row->SetName(region);
    // Without a RegionDataManager every row stays locked, but all are still listed.
    if (RegionDataManager::Instance &&
        RegionDataManager::Instance->DidCompleteChampionshipInRegion(region)) {
      row->SetLocked(false);
      ++unlocked;
    }
  }
  JockeySilkRowTemplate->SetActive(false);
  _JockeySilkTitle = Count("Jockey Silks", unlocked, RegionDataManager::MAX_REGIONS);
}

void UnlockProgressListPopup::ShowBreedingPanel() { ShowList(true); }

void UnlockProgressListPopup::ShowJockeySilkPanel() { ShowList(false); }

void UnlockProgressListPopup::ShowList(bool breedingPatterns) {
  GetObject().SetActive(true);
  BreedingScrollView->GetObject().SetActive(breedingPatterns);
  BreedingDragScrollView->SetActive(breedingPatterns);
  JockeyScrollView->GetObject().SetActive(!breedingPatterns);
  JockeyDragScrollView->SetActive(!breedingPatterns);
  PopUpTitle->SetText(breedingPatterns ? _BreedingPatternsTitle : _JockeySilkTitle);
  UnlockTip->SetText(iLoc::T(breedingPatterns ? "lblHorseUnlockProtip" : "championshipSeriesInfo"));
  BreedingPatternContainer->SetActive(breedingPatterns);
  JockeySilksContainer->SetActive(!breedingPatterns);
  // The list is scrolled to its top ScrollDelay seconds after it was switched on. CallLater finds
  // the method by its name, which HANDLERS lists.
  CallLater(ScrollDelay, breedingPatterns ? "ScrollBreedingToTop" : "ScrollJockeyToTop");
}

void UnlockProgressListPopup::ScrollBreedingToTop() { BreedingScrollView->ResetPosition(); }

void UnlockProgressListPopup::ScrollJockeyToTop() { JockeyScrollView->ResetPosition(); }

void UnlockProgressListPopup::OnCloseButtonPressed() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  GetObject().SetActive(false);
}
