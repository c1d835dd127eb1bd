// The keys of the stored settings that the game's own code uses.
#pragma once

#include <string_view>

namespace PlayerPrefKeys {

// Names and stored texts follow no common pattern: GoogleID, for one, is kept under "facebookId".
// Changing a text makes the game look under another key, so a value already stored under the old
// one is no longer found.
inline constexpr std::string_view GoogleID = "facebookId";
inline constexpr std::string_view GameCenterId = "gamecenter.id";
inline constexpr std::string_view DeviceId = "device_id";
inline constexpr std::string_view LoadingTipIndex = "loadingTipIndex";
inline constexpr std::string_view SnsSubscriptionInfo = "snsSubscriptionInfo";
inline constexpr std::string_view AppleID = "AppleID";
inline constexpr std::string_view CurrentLeaderboardExpirationDateTime =
    "CurrentLeaderboardExpirationDateTime";
inline constexpr std::string_view HasLearnedAboutOnlineStakes = "HasLearnedAboutOnlineStakes";
inline constexpr std::string_view NumWagerBuybacksToday = "NumWagerBuybacksToday";
inline constexpr std::string_view AllInCooldownTime = "AllInCooldownTime";
inline constexpr std::string_view CountryCodeOverride = "CountryCodeOverride";
inline constexpr std::string_view CurrentVersion = "CurrentVersion";
inline constexpr std::string_view LastStakesRaceUserOdds = "LastStakesRaceUserOdds";
inline constexpr std::string_view AcceptedDataCollection = "AcceptedDataCollection";

// Switches for developers.
inline constexpr std::string_view SkipFTUE = "skip_ftue";
// The texts of these switches mix several spellings, such as set_horse_to_mission, resetUser and
// AlwaysWin, so take them from the constant and don't derive them from its name.
inline constexpr std::string_view SetHorseToMission = "set_horse_to_mission";
// PersistentData::Synchronize acts on this when it holds the integer 1, and deletes it at once, so
// each setting of it asks for one reset.
inline constexpr std::string_view ResetUser = "resetUser";
inline constexpr std::string_view WipeData = "wipeData";
inline constexpr std::string_view SkipGameplay = "skip_gameplay";
inline constexpr std::string_view ForceDailyBonus = "force_daily_bonus";
inline constexpr std::string_view HasRedeemedDebugGift = "hasRedeemedDebugGift";
inline constexpr std::string_view UseOldMap = "useOldMap";
inline constexpr std::string_view DebugForceInterstitial = "DebugForceInterstitial";
inline constexpr std::string_view AlwaysWin = "AlwaysWin";

}  // namespace PlayerPrefKeys
