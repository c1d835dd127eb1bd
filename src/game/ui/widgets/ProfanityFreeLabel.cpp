/*
 * Replaces the label's text with its censored form. Censor looks up the label itself, so it also
 * works when called before Start.
 */
#include "game/ui/widgets/ProfanityFreeLabel.h"

#include "engine/scene/Schema.h"
#include "game/foundation/device/WDProfanityFilter.h"

PLAIN_COMPONENT(ProfanityFreeLabel);

void ProfanityFreeLabel::Start() {
  _myLabel = GetObject().Get<Label>();
  Censor();
}

void ProfanityFreeLabel::Censor() {
  if (!_myLabel) _myLabel = GetObject().Get<Label>();
  if (_myLabel) _myLabel->SetText(WDProfanityFilter::GetCensoredWord(_myLabel->Text()));
}
