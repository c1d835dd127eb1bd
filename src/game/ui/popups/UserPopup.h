// The card of a player on a leaderboard: name, tier, horse, flag and picture, with one button.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/career/leaderboards/LeaderboardRow.h"
#include "game/foundation/core/OwnedAction.h"
#include "game/stable/appearance/HorseAppearanceIcon.h"
#include "game/ui/popups/WDPopupBase.h"

class UserPopup : public WDPopupBase {
 public:
  static void Describe(Schema<UserPopup>& schema);

  static constexpr float OpenTime = 0.33f;

  // A blocked player's picture is not fetched. Without `allowClose` there is no close button, but
  // the back key still closes the card.
  void InitializeNewPopup(const LeaderboardRow::UserMetadata& userMetaData, bool allowClose,
                          const std::optional<PopupButton>& button1, OwnedAction onPopupOpen,
                          bool isBlocked);
  void OnCloseClicked();

  Ref<Label> TitleLabel;
  Ref<Label> BodyLabel;
  Ref<Object> ButtonOne;
  Ref<Object> ButtonTwo;
  Ref<Object> CloseButton;
  Ref<Label> PlayerName;
  Ref<Label> Tier;
  Ref<HorseAppearanceIcon> Horse;
  Ref<Sprite> FlagIcon;
  Ref<Widget> PlayerPic;
  Ref<Picture> PlayerRawPic;

 private:
  void Start() override;
  void OnButtonOneClicked();
  void ShowPicture(std::shared_ptr<Texture> picture);

  std::optional<PopupButton> _button1;
};
