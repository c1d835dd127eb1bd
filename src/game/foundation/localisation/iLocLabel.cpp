/*
 * Settles the key of a label once on waking and writes the translated text over it, again at each
 * language change if the component subscribes.
 */
#include "game/foundation/localisation/iLocLabel.h"

#include <stdexcept>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(iLocLabel) { FIELDS(key, FORCE_UPPER, SUBSCRIBE_TO_CHANGES); }

void iLocLabel::Awake() {
  label = GetObject().Get<Label>();
  // Fixed before the first translation, because Translate overwrites the text that an empty key is
  // read from.
  key = KeyFor(*label);
  Translate();
  if (SUBSCRIBE_TO_CHANGES) {
    iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) { Translate(); });
  }
}

void iLocLabel::Validate() const {
  const Ref<Label> own = GetObject().Get<Label>();
  if (!own) throw std::runtime_error("there is no label to translate");
  Caption{.key = KeyFor(*own)}.Validate();
}

std::string iLocLabel::KeyFor(const Label& own) const {
  return key.empty() ? std::string(Trim(own.Text())) : key;
}

void iLocLabel::Translate() {
  const LocalizedString text = iLoc::T(key);
  label->SetText(FORCE_UPPER ? text.ToUpper() : text);
}
