// The flag picker of the options: every flag of the flags' atlas as a button, and the chosen
// country's code announced to whoever listens.
#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/Table.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class CountrySelectorPopupComponent : public Component {
 public:
  static void Describe(Schema<CountrySelectorPopupComponent>& schema);

  static constexpr float TableRefreshDelay = 0.1f;

  // With the country's code in upper case.
  static inline Wendrel::Utils::WDEvent<const std::string&> OnCountrySelected;
  static void RaiseCountrySelected(const std::string& code) { OnCountrySelected.Raise(code); }

  void Show();
  void OnCloseButtonPressed();
  void OnFlagIconPressed(Ref<Object> btn);
  void DelayedTableRefresh();

  Ref<Object> CountryScroll;
  Ref<Table> FlagTable;
  // One entry, with a child "FlagIcon" and a child "CountryCode".
  Ref<Object> FlagContainerTemplate;
  Ref<Sprite> FlagSpriteTemplate;

 private:
  void Awake() override;
};
