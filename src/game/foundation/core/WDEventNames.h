// Names for analytics, which the game does not send.
#pragma once

#include <string_view>

namespace WDEventNames {

inline constexpr std::string_view RACE = "race";
inline constexpr std::string_view APP_LAUNCH = "app_launch";
inline constexpr std::string_view BUY_IAP = "buy_iap";
inline constexpr std::string_view HC_BALANCE = "hc_balance";
inline constexpr std::string_view RACE_ID = "race_id";

}  // namespace WDEventNames
