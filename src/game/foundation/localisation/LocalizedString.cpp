/*
 * Changes case by the current language and wraps the result, so it remains a LocalizedString.
 */
#include "game/foundation/localisation/LocalizedString.h"

#include "engine/text/Unicode.h"
#include "engine/ui/Translation.h"

using namespace engine;

LocalizedString LocalizedString::ToUpper() const {
  return LocalizedString(Translation::ToUpper(_localizedString));
}

LocalizedString LocalizedString::ToLower() const {
  // The language is passed because case depends on it: Turkish lowers "I" to a dotless "ı".
  return LocalizedString(Unicode::ToLower(_localizedString, Translation::Current().language));
}
