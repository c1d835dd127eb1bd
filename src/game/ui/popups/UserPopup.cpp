/*
 * Shows one player's data on a card and grows it to full size. The picture starts as a placeholder
 * and is replaced from the texture cache at once, or by a fetch that ends later and adds its
 * result to the cache. Both taps go through TakeChoice, so only the first one shrinks the card;
 * the button then also sends its callback.
 */
#include "game/ui/popups/UserPopup.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/data/Helpers.h"
#include "game/foundation/core/WDUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "platform/Platform.h"

namespace {

// Null means not cached, or no Helpers to ask; the caller fetches in both cases.
std::shared_ptr<Texture> CachedPicture(const std::string& url) {
  if (!Helpers::instance) return nullptr;
  const auto& cache = Helpers::instance->ProfilePictureCache;
  const auto found = cache.find(url);
  return found != cache.end() ? found->second : nullptr;
}

}  // namespace

COMPONENT(UserPopup) {
  schema.Extends<WDPopupBase>();
  FIELDS(CloseButton, PlayerName, Tier, Horse, FlagIcon, PlayerPic, PlayerRawPic);
  OPTIONAL_FIELDS(TitleLabel, BodyLabel, ButtonOne, ButtonTwo);
  HANDLERS(OnCloseClicked, OnButtonOneClicked);
}

void UserPopup::Start() {
  GetObject().SetActive(true);
  PopupContainer->SetLocalScale(0);
}

void UserPopup::InitializeNewPopup(const LeaderboardRow::UserMetadata& userMetaData,
                                   bool allowClose, const std::optional<PopupButton>& button1,
                                   OwnedAction onPopupOpen, bool isBlocked) {
  PopupContainer->SetLocalScale(0);
  if (TitleLabel) TitleLabel->SetText(iLoc::T("Player Info").ToUpper());
  // Hidden first, because a card without button1 skips ShowButton further down.
  if (ButtonOne) ButtonOne->SetActive(false);
  if (ButtonTwo) ButtonTwo->SetActive(false);

  PlayerName->SetText(userMetaData.nickName);
  Tier->SetText(userMetaData.tier);
  Horse->SetHorseIconFromJockeyColorAndHorseColor(
      userMetaData.jockeyColor, userMetaData.horseColor,
      WDUtils::StringToColor(userMetaData.horseColorMod));

  // The code comes from another player's device: one that names no flag of ours keeps the
  // standard one.
  FlagIcon->SetEnabled(true);
  const std::string& flag = userMetaData.countryCodeSpriteName;
  if (!flag.empty() && SpriteAtlas::Find(flag)) FlagIcon->SetSprite(flag);

  // The placeholder must be put up before the lookup: a cached picture is shown at once, and a
  // reset afterwards would hide it again.
  PlayerRawPic->GetObject().SetActive(false);
  PlayerPic->GetObject().SetActive(true);
  const std::string& url = userMetaData.profilePicUrl;
  if (!isBlocked && !url.empty()) {
    if (auto cached = CachedPicture(url)) {
      ShowPicture(std::move(cached));
    } else {
      platform::Current().Pictures().Fetch(
          url, this, [this, url](std::shared_ptr<Texture> picture) {
            // A picture that could not be had leaves the placeholder.
            if (!picture) return;
            ShowPicture(picture);
            // A later card with the same URL can then take it from CachedPicture without a fetch.
            if (Helpers::instance) Helpers::instance->AddTextureToPictureCache(url, picture);
          });
    }
  }

  CloseButton->SetActive(allowClose);
  if (ButtonOne && button1) {
    _button1 = button1;
    ShowButton(*ButtonOne, &*button1);
  }
  // The action runs once the card is fully open, about 0.01 + 0.33 = 0.34 seconds from here.
  ScaleIn(OpenTime).OnComplete(this, [onPopupOpen] { onPopupOpen(); });
}

void UserPopup::ShowPicture(std::shared_ptr<Texture> picture) {
  PlayerRawPic->SetTexture(std::move(picture));
  PlayerRawPic->GetObject().SetActive(true);
  PlayerPic->GetObject().SetActive(false);
}

void UserPopup::OnButtonOneClicked() {
  if (!TakeChoice()) return;
  // The card is destroyed only when the shrinking ends, so the callback below runs while it still
  // stands.
  ScaleOut();
  if (_button1) _button1->SendCallback();
}

void UserPopup::OnCloseClicked() {
  if (!TakeChoice()) return;
  ScaleOut();
}
