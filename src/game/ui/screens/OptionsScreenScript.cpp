/*
 * Fills the options screen from the player's data, the device and the settings, and writes edits
 * back. Start sets the labels and subscribes to two events: a new language redraws the cloud
 * version line, and a country picked in the selector comes back through OnNewCountrySelected,
 * which stores it and redraws the flag. The nickname stays in its field until OnCloseClicked
 * accepts it. The terms and privacy buttons ask in a popup first and open the link from its YES
 * button.
 */
#include "game/ui/screens/OptionsScreenScript.h"

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/text/Unicode.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/save/AWSManager.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/assets/CurrentBundleVersion.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/hud/HUDScript.h"
#include "game/ui/screens/CustomerSupportScreen.h"
#include "game/ui/screens/OutwardLinkComponent.h"
#include "game/ui/widgets/CountrySelectorPopupComponent.h"
#include "platform/Platform.h"

namespace {

constexpr std::string_view CloudEnvironment = " Env: unknown";
constexpr std::string_view CloudVersionKey = "optionsCloudVersion";

// Prefers the region from WDNativeUtils and falls back to the platform's locale. The letter case
// stays as the source gives it, which is why Start lowers it before ShowCountry.
std::string LocaleRegion() {
  if (WDNativeUtils::Instance) return WDNativeUtils::Instance->GetLocaleInfo().Region;
  return platform::Current().Device().Locale().region;
}

}  // namespace

COMPONENT(OptionsScreenScript) {
  FIELDS(AppVersionLabel, UserIdLabel, NickNameLabel, CloudVersionLabel, SupportScreen,
         NotificationSwitch, CountryCodeLabel, CountryFlagIcon, CountrySelector);
  HANDLERS(OnShowCountrySelector, OnCloseClicked, OnTosClicked, OnPrivacyClicked, OpenTOS,
           OpenPrivacy, OnSupportClicked, OnEnterPromoCodeClicked);
}

// Uses the device's region, not the stored override, so picking another country leaves this line
// unchanged.
std::string OptionsScreenScript::AppVersionText() {
  return "App version [" + LocaleRegion() + "]: " + CurrentBundleVersion::version();
}

void OptionsScreenScript::Start() {
  SupportScreen->GetObject().SetActive(false);
  CountrySelector->GetObject().SetActive(false);
  AppVersionLabel->SetText(AppVersionText());
  // Without an AWSManager the line is just the "ID: " prefix.
  UserIdLabel->SetText("ID: " + (AWSManager::Instance ? AWSManager::Instance->GetCognitoId() : ""));
  NickNameLabel->SetText(UserDataManager::Instance->userData->nickName());
  ShowCloudVersion();
  // The label's text is built in code, so it has to be looked up again after each language change.
  iLoc::OnLanguageChanged.Subscribe(this, [this](iLoc::Language) { ShowCloudVersion(); });
  if (HUDScript::Instance) HUDScript::Instance->ShowHUD();

  const platform::Settings& settings = platform::Current().Settings();
  // A country the player once picked wins over the device's region. Both arrive in lower case:
  // region "US" becomes "us" for the sprite lookup and is shown as "US" again.
  ShowCountry(settings.Has(PlayerPrefKeys::CountryCodeOverride)
                  ? settings.GetString(PlayerPrefKeys::CountryCodeOverride)
                  : Unicode::ToLower(LocaleRegion()));
  CountrySelectorPopupComponent::OnCountrySelected.Subscribe(
      this, &OptionsScreenScript::OnNewCountrySelected);
}

void OptionsScreenScript::OnDestroy() {
  CountrySelectorPopupComponent::OnCountrySelected.Unsubscribe(this);
}

void OptionsScreenScript::ShowCloudVersion() {
  CloudVersionLabel->SetText(iLoc::T(CloudVersionKey).ToString() + std::string(CloudEnvironment));
}

void OptionsScreenScript::ShowCountry(const std::string& code) {
  // The device's region may be one that no flag of ours shows (a UN area code such as 419).
  const bool hasFlag = !code.empty() && SpriteAtlas::Find(code);
  // Without a matching sprite the icon is hidden, so it cannot keep showing the previous country's
  // flag; the code appears either way.
  CountryFlagIcon->GetObject().SetActive(hasFlag);
  if (hasFlag) CountryFlagIcon->SetSprite(code);
  CountryCodeLabel->SetText(Unicode::ToUpper(code));
}

void OptionsScreenScript::OnNewCountrySelected(const std::string& code) {
  const std::string lower = Unicode::ToLower(code);
  // Saved in lower case because Start hands the saved text to ShowCountry unchanged.
  platform::Current().Settings().SetString(PlayerPrefKeys::CountryCodeOverride, lower);
  ShowCountry(lower);
}

void OptionsScreenScript::OnShowCountrySelector() { CountrySelector->Show(); }

void OptionsScreenScript::OnCloseClicked() {
  const std::string& nickName = NickNameLabel->Text();
  // A refused nickname keeps the screen open and leaves the stored name untouched.
  if (!UIUtils::IsValidString(nickName)) {
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupNoNickName"),
                                             BetterPopupButton(PopupButton("OKAY")));
    if (AudioManager::instance) AudioManager::instance->PlayWhipVeryBad();
    return;
  }
  AudioManager::ButtonSound();
  UserDataManager::Instance->userData->SetNickName(nickName);
  ScreenManager::Instance->GoBack(false);
}

void OptionsScreenScript::OnTosClicked() {
  ScreenManager::Instance->CreateMiniPopup(iLoc::T("popupExitToTos"),
                                           BetterPopupButton("YES", this, [this] { OpenTOS(); }));
}

void OptionsScreenScript::OnPrivacyClicked() {
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("popupExitToPrivacy"), BetterPopupButton("YES", this, [this] { OpenPrivacy(); }));
}

void OptionsScreenScript::OpenTOS() { OutwardLinkComponent::Open(OutwardLinkComponent::TermsKey); }
void OptionsScreenScript::OpenPrivacy() {
  OutwardLinkComponent::Open(OutwardLinkComponent::PrivacyKey);
}

void OptionsScreenScript::OnSupportClicked() {
  AudioManager::ButtonSound();
  // Start switched this object off, so it is made active again before Show runs.
  SupportScreen->GetObject().SetActive(true);
  SupportScreen->Show();
}

void OptionsScreenScript::OnEnterPromoCodeClicked() {
  AudioManager::ButtonSound();
  ScreenManager::Instance->ShowOfferCodePopup();
}
