/*
 * Shows one player of a leaderboard in a row that can be filled again with another. SetData puts
 * back what the last player or SetIsYou had changed, then fills the labels and asks for the
 * picture; SetIsYou has to come after it. A picture can arrive late, so its address is checked
 * against the one wanted now. A tap opens a popup with _user's data, whose button calls
 * ShowUsername or BlockUsername to change the list of names and the row together.
 */
#include "game/career/leaderboards/LeaderboardRow.h"

#include "engine/scene/Schema.h"
#include "engine/text/Unicode.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/device/WDProfanityFilter.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/leaderboards/OutsideText.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/ui/ScreenManager.h"

namespace {

Wendrel::Logger logger("LeaderboardRow");

constexpr std::string_view NoRank = "-";
constexpr std::string_view NoWinnings = "-";

// The list of blocked names lives in a file; a row that cannot read it shows the name censored
// rather than not at all.
bool IsListed(const std::string& name) {
  try {
    return WDProfanityFilter::IsWordProfane(name);
  } catch (const std::exception& e) {
    logger.HandledException(e);
    return true;
  }
}

}  // namespace

COMPONENT(LeaderboardRow) {
  FIELDS(PlayerNameLabel, TierLevelLabel, RankLabel, WinningsLabel, HorseIcon, YouMarkerArrow,
         YouRightSideMarker, PlayerPic, PlayerRawPic, BG, RankBG, RightSideYouMarkerBG, FlagIcon,
         BucksIcon, PlayerInfoHolder);
  // OnRowClicked passes two of these to the popup's button as strings, so a new name must be given
  // in both places.
  HANDLERS(OnRowClicked, ShowUsername, BlockUsername);
}

void LeaderboardRow::Awake() {
  // Both are the layout's own values, which SetIsYou can overwrite and SetData restores; they must
  // be read before either runs.
  _bucksX = BucksIcon->GetObject().LocalPosition().x;
  _nameWidth = PlayerNameLabel->Width();
}

void LeaderboardRow::SetData(int Rank, const std::string& PlayerName, int TierNum, int64_t Winnings,
                             const std::string& jockeyColor, const std::string& horseColor,
                             const std::string& countryCode, const std::string& profilePicUrl,
                             const std::string& horseColorModStr) {
  // Everything that SetIsYou changes is put back here, apart from the name's text, which is set
  // further down. A new change there needs its counterpart here.
  _isYou = false;
  BucksIcon->GetObject().SetActive(false);
  BucksIcon->GetObject().SetLocalX(_bucksX);
  PlayerNameLabel->SetWidth(_nameWidth);
  YouMarkerArrow->SetActive(false);
  YouRightSideMarker->SetActive(false);
  PlayerInfoHolder->SetLocalX(_normalPlayerInfoPosition);
  BG->SetColor(_defaultRowBGColor);
  RankBG->SetColor(_defaultRankBGColor);
  RightSideYouMarkerBG->SetColor(_defaultRankBGColor);
  RankLabel->SetColor(RankTextColor);

  // Another player in this row: whatever the last one had shown or hidden goes with them.
  _hasProfilePic = false;
  _isBlocked = false;
  PlayerRawPic->SetTexture(nullptr);
  PlayerRawPic->GetObject().SetActive(false);
  PlayerPic->GetObject().SetActive(true);

  // Codes come from other players' devices: one that names no flag of ours shows none.
  const std::string flag =
      Unicode::ToLower(Wendrel::WebServices::OutsideText::CountryCode(countryCode));
  const bool hasFlag = !flag.empty() && SpriteAtlas::Find(flag);
  FlagIcon->GetObject().SetActive(hasFlag);
  if (hasFlag) FlagIcon->SetSprite(flag);

  // A rank below 0 means none. OnRowClicked reads the dash back from the label to tell such a row.
  RankLabel->SetText(Rank < 0 ? std::string(NoRank) : std::to_string(Rank));

  // Kept as it came, since the list of names is asked and changed with the real name, not the
  // censored one.
  _uncensoredPlayerName = PlayerName;
  _isBlocked = IsListed(PlayerName);
  const std::string shownName = _isBlocked ? WDProfanityFilter::CensorWord(PlayerName) : PlayerName;
  PlayerNameLabel->SetText(shownName);

  const std::string tier =
      TierNum < 0 ? "" : iLoc::T("tierNumber", {"tier", std::to_string(TierNum)}).ToString();
  TierLevelLabel->SetText(tier);

  // With nothing won, the icon stays hidden as it was left above.
  if (Winnings <= 0) {
    WinningsLabel->SetText(NoWinnings);
  } else {
    BucksIcon->GetObject().SetActive(true);
    WinningsLabel->SetText(NumberFormat::Format(static_cast<double>(Winnings), "#,0"));
  }

  // A line that holds nobody shows no horse, rather than a black one.
  HorseIcon->GetObject().SetActive(!jockeyColor.empty() || !horseColor.empty());
  HorseIcon->SetHorseIconFromJockeyColorAndHorseColor(
      jockeyColor, horseColor,
      horseColorModStr.empty() ? Colors::White : WDUtils::StringToColor(horseColorModStr));

  // Set before the request, which sends this address and later compares the answer with it. When
  // it is empty, nothing is requested and PlayerPic stays in view.
  _myPictureUrl = Wendrel::WebServices::OutsideText::PictureAddress(profilePicUrl);
  if (!_myPictureUrl.empty()) RequestPicture();

  // The popup is given the name as shown here, so a blocked one stays censored there too.
  _user = {.nickName = shownName,
           .horseColor = horseColor,
           .jockeyColor = jockeyColor,
           .tier = tier,
           .profilePicUrl = _myPictureUrl,
           .countryCodeSpriteName = hasFlag ? flag : "",
           .horseColorMod = horseColorModStr};
}

void LeaderboardRow::RequestPicture() {
  // Tested again when the answer comes, because the row may be gone by then.
  const Ref<LeaderboardRow> self = this;
  OnPictureRequested.Raise(_myPictureUrl,
                           [self](const std::string& url, std::shared_ptr<Texture> tex) {
                             if (self) self->SetProfilePicTexture(url, std::move(tex));
                           });
}

// With `indent` the player's details move over to make room for the arrow; without it the row
// takes the pinned place for the icon and the pinned width for the name.
void LeaderboardRow::SetIsYou(Color regionColor, bool indent) {
  _isYou = true;
  if (indent) {
    PlayerInfoHolder->SetLocalX(_youPlayerInfoPosition);
    YouMarkerArrow->SetActive(true);
  } else {
    BucksIcon->GetObject().SetLocalX(PinnedBucksX);
    PlayerNameLabel->SetWidth(PinnedNameWidth);
  }
  YouRightSideMarker->SetActive(true);
  RankBG->SetColor(regionColor);
  RankLabel->SetColor(RankTextOnHighlight);
  RightSideYouMarkerBG->SetColor(regionColor);
  BG->SetColor(Colors::White);
  // Added to whatever the label shows, so this may run only once for each SetData, or the tag
  // would appear twice.
  PlayerNameLabel->SetText(PlayerNameLabel->Text() + " " +
                           iLoc::T("lblLeaderboardYouTag").ToString());
}

void LeaderboardRow::SetProfilePicTexture(const std::string& url, std::shared_ptr<Texture> tex) {
  // The row now holds a player without a picture, so a late answer for the one before is dropped.
  if (_myPictureUrl.empty()) return;
  // Refilled meanwhile: this picture belongs to whoever had the row before.
  if (url != _myPictureUrl) return RequestPicture();
  // Without a texture PlayerPic simply stays in view.
  if (!tex) return;
  PlayerRawPic->SetTexture(std::move(tex));
  // Noted for a blocked player too: the texture is kept but hidden, so ShowUsername can reveal it
  // without another request.
  _hasProfilePic = true;
  ShowProfilePic();
  if (_isBlocked) BlockProfilePic();
}

void LeaderboardRow::OnRowClicked() {
  _user.nickName = PlayerNameLabel->Text();
  // No popup opens for a row without a rank or for the player's own.
  if (RankLabel->Text() == NoRank || _isYou || !ScreenManager::Instance) return;
  // Asked afresh rather than taken from _isBlocked, as the list may have changed since the row was
  // filled, for instance through another row with the same name.
  const bool listed = IsListed(_uncensoredPlayerName);
  const PopupButton button = listed ? PopupButton("SHOW NAME", GetObject(), "ShowUsername")
                                    : PopupButton("BLOCK NAME", GetObject(), "BlockUsername");
  ScreenManager::Instance->CreateUserPopup(_user, true, button, {}, _isBlocked);
}

void LeaderboardRow::ShowUsername() {
  // The row changes even if the list cannot be written: the failure is only logged, and the name
  // still appears.
  _isBlocked = false;
  try {
    WDProfanityFilter::RemoveWordFromProfaneDictionary(_uncensoredPlayerName);
  } catch (const std::exception& e) {
    logger.HandledException(e);
  }
  PlayerNameLabel->SetText(_uncensoredPlayerName);
  _user.nickName = _uncensoredPlayerName;
  if (_hasProfilePic) ShowProfilePic();
}

void LeaderboardRow::BlockUsername() {
  _isBlocked = true;
  // Worked out beforehand so that there is a censored name to show if adding to the list throws;
  // otherwise the name that the list returns replaces it.
  std::string censored = WDProfanityFilter::CensorWord(_uncensoredPlayerName);
  try {
    censored = WDProfanityFilter::AddWordToProfaneDictionary(_uncensoredPlayerName);
  } catch (const std::exception& e) {
    logger.HandledException(e);
  }
  PlayerNameLabel->SetText(censored);
  _user.nickName = censored;
  if (_hasProfilePic) BlockProfilePic();
}

// This and BlockProfilePic switch both pictures together, so that exactly one of them is active.
void LeaderboardRow::ShowProfilePic() {
  PlayerRawPic->GetObject().SetActive(true);
  PlayerPic->GetObject().SetActive(false);
}

void LeaderboardRow::BlockProfilePic() {
  PlayerRawPic->GetObject().SetActive(false);
  PlayerPic->GetObject().SetActive(true);
}
