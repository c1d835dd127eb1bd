/*
 * Keeps the current translation in a system of the world, so that it belongs to that world; Set
 * replaces it, raises the version and marks the layout stale, since new texts can differ in size.
 */
#include "engine/ui/Translation.h"

#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

struct TranslationState : System {
  TranslationState() : System(Order::Ui) {}
  // Until the first Set, no key is found.
  Translation translation{"", [](std::string_view) { return std::nullopt; }};
  int version = 0;
};

TranslationState& State() { return World::Current().Get<TranslationState>(); }

}  // namespace

void Translation::Set(Translation translation) {
  State().translation = std::move(translation);
  ++State().version;
  UiSystem::Current().NoteLayoutChange();
}

const Translation& Translation::Current() { return State().translation; }
int Translation::Version() { return State().version; }

std::string Translation::ToUpper(std::string_view text) {
  return Unicode::ToUpper(text, Current().language);
}

}  // namespace engine
