// One line of text that the player can edit. A tap gives it the focus; Enter or a tap elsewhere
// takes it away. The caret moves, and the limit counts, by characters as a reader sees them.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/input/InputEvent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touchable.h"

namespace engine {

class TextField : public Touchable {
 public:
  static void Describe(Schema<TextField>& schema);

  const std::string& Text() const { return _text; }
  // Line breaks and what exceeds the limit are left out. No handler is called.
  void SetText(std::string_view text);

  bool HasFocus() const;
  void Focus();

  // The player has changed the text.
  Signal<const std::string&> OnChanged;

 private:
  friend class UiSystem;

  void Validate() const override;
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void Update() override;
  void OnPress(bool isPressed) override;

  void Handle(const InputEvent& event);
  void HandleKey(Key key);
  void FocusChanged();
  void Insert(std::string_view typed);
  void Erase(size_t character);
  size_t Length() const;
  // The bytes of the first `characters` characters.
  std::string Prefix(size_t characters) const;
  void Show();

  std::string _text;
  int _maxLength = 0;  // 0 for no limit.
  Ref<Label> _label;
  Ref<Object> _placeholder;
  Ref<Widget> _caret;
  std::string _onChange;
  std::string _onSubmit;

  size_t _caretIndex = 0;
  size_t _caretCodePoint = 0;  // In the label's text, which holds the composition too.
  std::string _composition;
  double _shownAt = 0;
};

}  // namespace engine
