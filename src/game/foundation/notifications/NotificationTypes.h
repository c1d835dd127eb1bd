// The kinds of local notification. Scheduling one replaces the earlier one of its kind.
#pragma once

#include <string_view>

namespace NotificationTypes {

// These texts are stored in the ledger and compared when a reminder is replaced or cancelled, so
// an entry saved under an old text is no longer found once the text changes.
inline constexpr std::string_view COME_BACK_D1 = "COME_BACK_D1";
inline constexpr std::string_view COME_BACK_D2 = "COME_BACK_D2";
inline constexpr std::string_view COME_BACK_D3 = "COME_BACK_D3";
inline constexpr std::string_view COME_BACK_D7 = "COME_BACK_D7";
inline constexpr std::string_view COME_BACK_D14 = "COME_BACK_D14";
inline constexpr std::string_view COME_BACK_D21 = "COME_BACK_D21";
inline constexpr std::string_view COME_BACK_D30 = "COME_BACK_D30";
// Serves as a prefix for upgrades, followed by tier and category. Cancelling by this bare text
// does not match those longer types.
inline constexpr std::string_view UPGRADE_COMPLETE = "UPGRADE_COMPLETE";
inline constexpr std::string_view ENERGY_RECHARGE = "ENERGY_RECHARGE";
inline constexpr std::string_view FOAL_TRAINING = "FOAL_TRAINING";
inline constexpr std::string_view DAILY_BONUS = "DAILY_BONUS";
inline constexpr std::string_view LEADERBOARD_NEW = "LEADERBOARD_NEW";
inline constexpr std::string_view LEADERBOARD_EXPIRES_SOON = "LEADERBOARD_EXPIRES_SOON";
inline constexpr std::string_view LEADERBOARD_EXPIRES_DAY = "LEADERBOARD_EXPIRES_DAY";

}  // namespace NotificationTypes
