// A player's line on a season leaderboard, and the card of that player that the user popup shows.
#pragma once

#include <string>

class LeaderboardRow {
 public:
  // All as the row shows them: `tier` is the tier's label and `horseColorMod` a colour as
  // "r,g,b,a".
  struct UserMetadata {
    std::string nickName;
    std::string horseColor;
    std::string jockeyColor;
    std::string tier;
    std::string profilePicUrl;
    std::string countryCodeSpriteName;
    std::string horseColorMod;
  };
};
