/*
 * Answers the game's questions about the device and passes sharing and e-mail on to the platform
 * layer. The device's locale is cached in _localeInfo at the first request, while the player's
 * choice of country is looked up at every request. Sharing goes through a file in the data folder,
 * and e-mail through a mailto address. The remaining methods give random ids or consult the
 * settings.
 */
#include "game/foundation/device/WDNativeUtils.h"

#include <fmt/format.h>

#include "engine/scene/Schema.h"
#include "game/data/save/PlayerPrefKeys.h"
#include "game/foundation/core/Logger.h"
#include "platform/Platform.h"
#include "platform/wire/Digest.h"
#include "platform/wire/Url.h"

namespace {

constexpr const char* DefaultRegion = "US";

Wendrel::Logger logger("WDNativeUtils");

}  // namespace

PLAIN_COMPONENT(WDNativeUtils);

// The reference is to the cached member, so a later call can change the Region that an earlier
// caller still looks at. Copy the struct to keep a value.
const WDLocale& WDNativeUtils::GetLocaleInfo() {
  if (!_localeInfo) {
    const platform::Locale& device = platform::Current().Device().Locale();
    _localeInfo = {device.languageId, device.language,
                   device.region.empty() ? DefaultRegion : device.region, device.currencyCode,
                   device.currencySymbol};
  }
  // This stands outside the block above so that a country chosen during play counts at the next
  // call. With no choice stored, the region stays as it is: a device that reports none gives "US".
  _localeInfo->Region = platform::Current().Settings().GetString(
      PlayerPrefKeys::CountryCodeOverride, _localeInfo->Region);
  return *_localeInfo;
}

void WDNativeUtils::ShareMedia(std::string_view msg,
                               const std::shared_ptr<const Image>& tex) const {
  if (!tex) return;
  logger.Info("Got into share media", "cyan");
  Log::Info("UNISHARE: started");
  const platform::DataFolder& files = platform::Current().Files();
  // A new name for each picture keeps one share from overwriting the file of another.
  const std::string name = platform::RandomUuid() + ".png";
  try {
    // The file must be complete before Share, which is given a path and not the pixels.
    files.Replace(name, tex->EncodePng());
  } catch (const std::exception& error) {
    // The screen that shares must still get to put its buttons back.
    logger.Exception(error);
    // Without a file there is nothing to share, so the failure ends here and does not reach the
    // caller.
    return;
  }
  Log::Info(fmt::format("UNISHARE FILE EXISTS: {}", files.Exists(name) ? "True" : "False"));
  Log::Info("UNISHARE FILE PATH: file://" + files.PathOf(name).string());
  platform::Current().Device().Share(files.PathOf(name), std::string(msg));
}

void WDNativeUtils::Email(std::string_view subject, std::string_view body) const {
  Email(platform::Current().Deployment().Text("supportEmail"), subject, body);
}

void WDNativeUtils::Email(std::string_view emailAddress, std::string_view subject,
                          std::string_view body) const {
  if (emailAddress.empty()) return;
  // Subject and body are encoded because a bare "&" in the subject would end it and begin another
  // field. The address goes in as it is.
  platform::Current().Device().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", emailAddress,
                                                   platform::PercentEncode(subject),
                                                   platform::PercentEncode(body)));
}

// Each call makes a new id, so two calls never serve to recognise the same device.
std::string WDNativeUtils::GetIDFA() const { return platform::RandomUuid(); }
std::string WDNativeUtils::GetIDFV() const { return platform::RandomUuid(); }

std::string WDNativeUtils::GetAndroidId() const {
  return platform::Current().Settings().GetString(PREFS_KEY_ANDROID_ID, platform::RandomUuid());
}

bool WDNativeUtils::IsFirstLaunch() const {
  platform::Settings& settings = platform::Current().Settings();
  // The flag must be read before it is written below; the other way round, the answer would be
  // false even on the first launch.
  const bool isFirst = !settings.Has(PREFS_KEY_HASLAUNCHED);
  settings.SetInt(PREFS_KEY_HASLAUNCHED, 1);
  return isFirst;
}
