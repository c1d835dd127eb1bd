// The options: the device's switches, the language, the player's nickname and country, the version
// and identity lines, the terms and the privacy policy, support and promo codes. Its close button
// keeps the nickname, which may not be blank.
#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextField.h"
#include "game/Engine.h"

class CountrySelectorPopupComponent;
class CustomerSupportScreen;

class OptionsScreenScript : public Component {
 public:
  static void Describe(Schema<OptionsScreenScript>& schema);

  // The line that names the build, as in "App version [US]: 1.4.2.118".
  static std::string AppVersionText();

  void OnNewCountrySelected(const std::string& code);
  void OnShowCountrySelector();
  void OnCloseClicked();
  void OnTosClicked();
  void OnPrivacyClicked();
  void OpenTOS();
  void OpenPrivacy();
  void OnSupportClicked();
  void OnEnterPromoCodeClicked();

  Ref<Label> AppVersionLabel;
  Ref<Label> UserIdLabel;
  // The nickname, which the player edits in place.
  Ref<TextField> NickNameLabel;
  Ref<Label> CloudVersionLabel;
  Ref<CustomerSupportScreen> SupportScreen;
  Ref<Object> NotificationSwitch;
  Ref<Label> CountryCodeLabel;
  Ref<Sprite> CountryFlagIcon;
  Ref<CountrySelectorPopupComponent> CountrySelector;

 private:
  void Start() override;
  void OnDestroy() override;
  // Again when the language changes.
  void ShowCloudVersion();
  void ShowCountry(const std::string& code);
};
