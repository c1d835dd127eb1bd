// What the game asks of the device: its locale, sharing a picture and writing an e-mail.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Image.h"
#include "game/Engine.h"
#include "game/foundation/core/WDBehaviour.h"
#include "game/foundation/device/WDLocale.h"

class WDNativeUtils : public WDBehaviour {
 public:
  static constexpr std::string_view PREFS_KEY_IDFA = "wendrel.idfa";
  static constexpr std::string_view PREFS_KEY_IDFV = "wendrel.idfv";
  static constexpr std::string_view PREFS_KEY_ANDROID_ID = "wendrel.androidId";
  static constexpr std::string_view PREFS_KEY_GAID = "wendrel.gaid";
  static constexpr std::string_view PREFS_KEY_HASLAUNCHED = "wendrel.haslaunched";
  static constexpr std::string_view PREFS_KEY_IPADDRESS = "wendrel.ipaddress";

  static inline Ref<WDNativeUtils> Instance;

  // Its region is the country that the player has chosen, if any.
  const WDLocale& GetLocaleInfo();

  // The picture stays in the data folder.
  void ShareMedia(std::string_view msg, const std::shared_ptr<const Image>& tex) const;
  // To the deployment's support address. Nothing opens without an address.
  void Email(std::string_view subject, std::string_view body) const;
  void Email(std::string_view emailAddress, std::string_view subject, std::string_view body) const;

  // None of these tells anything about the device.
  std::string GetIpAddress() const { return "0.0.0.0"; }
  std::string GetIDFA() const;
  std::string GetIDFV() const;
  std::string GetAndroidId() const;
  // True only the first time that it is ever asked.
  bool IsFirstLaunch() const;

 private:
  void WDAwake() override { Instance = this; }

  std::optional<WDLocale> _localeInfo;
};
