// Calls a handler by name when it is tapped, with its own object as the argument. While pressed,
// the object's widget and all under it sink and darken.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/ui/Touchable.h"

namespace engine {

class Button : public Touchable {
 public:
  enum class State { Normal, Pressed, Disabled };

  static void Describe(Schema<Button>& schema);
  Button();

  const std::string& Handler() const { return _onClick; }
  // Without a target, the nearest object from this one up that has the handler gets the call.
  void SetHandler(Ref<Object> target, std::string handler);

  // A button that is not interactable looks grey, and takes taps without acting on them.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);
  State GetState() const;
  // Ends the pressed look.
  void ResetState() { OnPress(false); }

  // After the handler.
  Signal<> OnClicked;

 private:
  void Validate() const override;
  void OnEnable() override { Show(); }
  void OnDisable() override { ResetState(); }
  void OnPress(bool isPressed) override;
  void OnClick() override;
  void Act();
  void Show();

  std::string _onClick;
  bool _isInteractable = true;
  // It acts as the finger lands, for taps that are timed.
  bool _actsOnPress = false;
  float _sink = 4;
  Color _pressedTint{0.86f, 0.86f, 0.86f};
  Color _disabledTint{0.62f, 0.65f, 0.7f};
  std::string _disabledSprite;
  std::string _enabledSprite;  // Kept while the disabled one shows.
  bool _isPressed = false;
};

}  // namespace engine
