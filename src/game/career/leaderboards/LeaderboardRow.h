// A player's line on a season leaderboard, and the card of that player that the user popup shows.
// Names and pictures come from other players: a name on the player's blocked list shows censored,
// and a row asks the screen for its picture rather than fetching it itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class HorseAppearanceIcon;

class LeaderboardRow : public Component {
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

  // Gets the address that was asked for, and its picture or null.
  using PictureCallback = std::function<void(const std::string& url, std::shared_ptr<Texture>)>;

  static void Describe(Schema<LeaderboardRow>& schema);

  static constexpr float _normalPlayerInfoPosition = -50;
  static constexpr float _youPlayerInfoPosition = 0;
  // The pinned row has no arrow; its name is narrower, and its amount keeps its place.
  static constexpr float PinnedBucksX = 308;
  static constexpr float PinnedNameWidth = 237;
  // A navy plate for the place, on paper a shade darker than the player's own.
  static constexpr Color _defaultRankBGColor = Color::FromBytes(0x10, 0x26, 0x3F);
  static constexpr Color _defaultRowBGColor = Color::FromBytes(219, 219, 219);
  static constexpr Color RankTextColor = Color::FromBytes(0xFB, 0xF4, 0xE2);
  static constexpr Color RankTextOnHighlight = Color::FromBytes(0x07, 0x12, 0x1F);

  // A row wants the picture at that address. Whoever answers calls back with it on the main
  // thread, or not at all when there is none.
  static inline Signal<const std::string&, const PictureCallback&> OnPictureRequested;

  // A negative rank, tier or amount shows as nothing to tell.
  void SetData(int Rank, const std::string& PlayerName, int TierNum, int64_t Winnings,
               const std::string& jockeyColor, const std::string& horseColor,
               const std::string& countryCode, const std::string& profilePicUrl,
               const std::string& horseColorModStr);
  // Marks the row as the player's, in the highlight colour. `indent` is for the row in the list;
  // the pinned row has none.
  void SetIsYou(Color regionColor, bool indent);
  void SetProfilePicTexture(const std::string& url, std::shared_ptr<Texture> tex);
  void OnRowClicked();
  void ShowUsername();
  void BlockUsername();
  void ShowProfilePic();
  void BlockProfilePic();

  const UserMetadata& GetUser() const { return _user; }
  bool IsYou() const { return _isYou; }
  bool IsBlocked() const { return _isBlocked; }
  bool HasProfilePic() const { return _hasProfilePic; }

  Ref<Label> PlayerNameLabel;
  Ref<Label> TierLevelLabel;
  Ref<Label> RankLabel;
  Ref<Label> WinningsLabel;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<Object> YouMarkerArrow;
  Ref<Object> YouRightSideMarker;
  Ref<Sprite> PlayerPic;
  Ref<Picture> PlayerRawPic;
  Ref<Sprite> BG;
  Ref<Sprite> RankBG;
  Ref<Sprite> RightSideYouMarkerBG;
  Ref<Sprite> FlagIcon;
  Ref<Sprite> BucksIcon;
  Ref<Object> PlayerInfoHolder;

 private:
  void Awake() override;
  void RequestPicture();

  UserMetadata _user;
  bool _isYou = false;
  std::string _uncensoredPlayerName;
  bool _hasProfilePic = false;
  bool _isBlocked = false;
  std::string _myPictureUrl;
  // As the layout has them, for a row that stops being the pinned one.
  float _bucksX = 0;
  float _nameWidth = 0;
};
