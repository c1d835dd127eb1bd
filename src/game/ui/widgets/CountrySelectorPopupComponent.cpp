/*
 * Fills the flag table on waking, from the atlas that the template's sprite uses, and lays it out
 * a moment later. An entry's name carries its country code: a tap on a flag finds the entry,
 * announces that name through the static event and closes the popup. Show and the close button
 * only switch the object on and off, so the entries are built once.
 */
#include "game/ui/widgets/CountrySelectorPopupComponent.h"

#include "engine/base/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WDUtils.h"

COMPONENT(CountrySelectorPopupComponent) {
  FIELDS(FlagTable, FlagContainerTemplate, FlagSpriteTemplate);
  OPTIONAL_FIELDS(CountryScroll);
  HANDLERS(Show, OnCloseButtonPressed, OnFlagIconPressed, DelayedTableRefresh);
}

void CountrySelectorPopupComponent::Awake() {
  const SpriteFrame* frame = FlagSpriteTemplate->Frame();
  if (!frame) return Logger::Error("The flag picker's template shows no flag");
  for (const std::string& name : SpriteAtlas::SpritesOf(frame->atlas)) {
    // The sprite is set by the atlas's own spelling; the label and the entry's name, which is
    // announced on a tap, take the upper case.
    const std::string code = ToUpperAscii(name);
    const Ref<Object> entry = Instantiate(FlagContainerTemplate, FlagTable->GetObject());
    entry->Find("FlagIcon")->Get<Sprite>()->SetSprite(name);
    entry->Find("CountryCode")->Get<Label>()->SetText(code);
    entry->SetName(code);
    entry->SetActive(true);
    WDUtils::ResetToZero(entry);
  }
  CallLater(TableRefreshDelay, "DelayedTableRefresh");
}

void CountrySelectorPopupComponent::Show() {
  if (AudioManager::instance) AudioManager::instance->PlayPopupOpen();
  GetObject().SetActive(true);
}

void CountrySelectorPopupComponent::OnCloseButtonPressed() {
  GetObject().SetActive(false);
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

void CountrySelectorPopupComponent::OnFlagIconPressed(Ref<Object> btn) {
  if (!btn) return;
  // The button may be the entry itself or lie on it.
  Ref<Object> entry = btn;
  // Climbs until the parent is the table, because the code is the name of the table's direct
  // child: a tap on the "FlagIcon" inside "FR" must give "FR".
  while (entry->Parent() && entry->Parent().Get() != &FlagTable->GetObject())
    entry = entry->Parent();
  Logger::Debug("Selected " + entry->Name());
  // Listeners hear the code before the popup closes.
  RaiseCountrySelected(entry->Name());
  OnCloseButtonPressed();
}

void CountrySelectorPopupComponent::DelayedTableRefresh() {
  // Awake has made all the copies by now, so the template is no longer needed.
  if (FlagContainerTemplate) FlagContainerTemplate->Destroy();
  FlagTable->Reposition();
}
