/*
 * Keeps a text, a caret and the unfinished composition of an input method, and shows them together
 * in one label. Input comes in through Handle, which edits the text and then calls Show to rebuild
 * the label and the caret's place. Positions are counted in three ways: _caretIndex in characters,
 * the label's layout in code points, and the strings in bytes. Prefix turns characters into bytes,
 * and mixing the counts would split letters.
 */
#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"
#include "engine/scene/Time.h"
#include "engine/text/Unicode.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;
// One character can carry any number of accents, so the limit alone does not bound a text.
constexpr size_t MaxBytesPerCharacter = 64;

bool IsTypable(const std::string& character) {
  // The first code point decides, as accents only follow it. Refusing control characters and both
  // Unicode separators keeps the text on one line.
  const char32_t first = Unicode::Decode(character).front();
  const bool isControl =
      first < U' ' || (first >= 0x7F && first < 0xA0) || first == 0x2028 || first == 0x2029;
  return !isControl && character.size() <= MaxBytesPerCharacter;
}

}  // namespace

COMPONENT(TextField) {
  schema.Extends<Touchable>();
  schema.Field("text", &TextField::_text);
  schema.Field("maxLength", &TextField::_maxLength);
  schema.Field("Text", &TextField::_label, Field::WhenOmitted::FindOrFail);
  schema.Field("Caret", &TextField::_caret, Field::WhenOmitted::FindOrFail);
  // Show allows for a missing placeholder, while the label and the caret are used without a check.
  schema.Field("Placeholder", &TextField::_placeholder, Field::WhenOmitted::FindBelow);
  schema.Field("onChange", &TextField::_onChange);
  schema.Field("onSubmit", &TextField::_onSubmit);
}

void TextField::SetText(std::string_view text) {
  // Copied first, because the view may look into _text itself, which is cleared next.
  const std::string wanted(text);
  _text.clear();
  _composition.clear();
  _caretIndex = 0;
  Insert(wanted);
  Show();
}

bool TextField::HasFocus() const { return UiSystem::Current().Focus() == this; }

void TextField::Focus() { UiSystem::Current().SetFocus(this); }

void TextField::Validate() const {
  Touchable::Validate();
  CheckHandler(_onChange);
  CheckHandler(_onSubmit);
}

void TextField::OnDisable() {
  // Only its own focus is given up, never that of another field.
  if (HasFocus()) UiSystem::Current().SetFocus(nullptr);
}

void TextField::Update() {
  // Lit for the first half of each period since the last Show: at 1.3 seconds it is lit, at 1.7
  // dark.
  const bool isLit =
      HasFocus() && std::fmod(Time::RealNow() - _shownAt, BlinkSeconds) < BlinkSeconds / 2;
  _caret->SetAlpha(isLit ? 1 : 0);
  // In every frame, since the field may get the focus while its popup is still scaled to nothing.
  if (HasFocus()) {
    const Vec2 caret = _label->LayoutOrigin() + _label->GetLayout().Caret(_caretCodePoint);
    _caret->GetObject().SetPosition(_label->GetObject().ToWorld({caret, 0}));
  }
}

void TextField::OnPress(bool isPressed) {
  if (!isPressed) return;
  // Before the caret is placed, because FocusChanged puts it at the end.
  Focus();
  const Vec2 point = _label->GetObject().ToLocal(GetObject().ToWorld({LocalPointer(), 0}));
  const size_t codePoints = _label->GetLayout().NearestCaret(point - _label->LayoutOrigin());
  // From code points to characters: a letter and its separate accent are two code points but one
  // step of the caret.
  _caretIndex =
      Unicode::Characters(Unicode::Encode(Unicode::Decode(_text).substr(0, codePoints))).size();
  Show();
}

void TextField::Handle(const InputEvent& event) {
  const std::string before = _text;
  if (const auto* typed = std::get_if<TextEvent>(&event)) {
    _composition.clear();
    Insert(typed->text);
  } else if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
    // Kept out of _text, so neither the limit nor the change handlers see it until it arrives as
    // typed text.
    _composition = composition->text;
  } else if (const auto* key = std::get_if<KeyEvent>(&event);
             key && key->isDown && _composition.empty()) {
    HandleKey(key->key);
  }
  Show();
  // Moving the caret or composing leaves the text as it was and tells nobody.
  if (_text == before) return;
  Notify(_onChange, _text);
  OnChanged.Raise(_text);
}

void TextField::HandleKey(Key key) {
  switch (key) {
    case Key::Left:
      // Subtracts 0 at the start, so the unsigned index cannot wrap round.
      _caretIndex -= _caretIndex > 0;
      break;
    case Key::Right:
      _caretIndex += _caretIndex < Length();
      break;
    case Key::Home:
      _caretIndex = 0;
      break;
    case Key::End:
      _caretIndex = Length();
      break;
    case Key::Delete:
      Erase(_caretIndex);
      break;
    case Key::Backspace:
      // The caret steps back first and then stands where the erased character was.
      if (_caretIndex > 0) Erase(--_caretIndex);
      break;
    case Key::Enter:
      // The focus goes before the handler runs, so a handler that gives it to a field is not
      // overruled.
      UiSystem::Current().SetFocus(nullptr);
      Notify(_onSubmit, _text);
      break;
    case Key::Back:
      break;
  }
}

void TextField::FocusChanged() {
  _composition.clear();
  _caretIndex = Length();
  Show();
}

void TextField::Insert(std::string_view typed) {
  std::string head = Prefix(_caretIndex);
  const std::string tail = _text.substr(head.size());
  for (const std::string& character : Unicode::Characters(typed)) {
    if (!IsTypable(character)) continue;
    // The whole text is counted each time, since a typed accent can join the letter before it and
    // add nothing. With a limit of 3, typing "cd" after "ab" leaves "abc".
    if (_maxLength > 0 &&
        std::ssize(Unicode::Characters((head + character).append(tail))) > _maxLength)
      break;
    head += character;
  }
  _text = head + tail;
  // Counted anew from the joined text, for the same reason.
  _caretIndex = Unicode::Characters(head).size();
}

void TextField::Erase(size_t character) {
  // In "abc", erasing 1 joins "a" and "c". At the end both prefixes are the whole text, and
  // nothing changes.
  _text = Prefix(character) + _text.substr(Prefix(character + 1).size());
}

size_t TextField::Length() const { return Unicode::Characters(_text).size(); }

std::string TextField::Prefix(size_t characters) const {
  const auto all = Unicode::Characters(_text);
  std::string prefix;
  for (size_t i = 0; i < std::min(characters, all.size()); ++i) prefix += all[i];
  return prefix;
}

void TextField::Show() {
  const std::string head = Prefix(_caretIndex);
  // The composition stands at the caret, between the two parts of the text.
  _label->SetText(head + _composition + _text.substr(head.size()));
  if (_placeholder) _placeholder->SetActive(_label->Text().empty() && !HasFocus());

  _caretCodePoint = Unicode::Decode(head + _composition).size();
  // Starts the blink again, so the caret is lit right after each edit or move.
  _shownAt = Time::RealNow();
  Update();
}

}  // namespace engine
