/*
 * Puts a loading text on a friend's card with the horse's labels blank, and punches the card's
 * scale when it is selected.
 */
#include "game/career/maps/FriendHorseComponent.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"

COMPONENT(FriendHorseComponent) {
  OPTIONAL_FIELDS(ProfilePicSprite, ProfileName, HorseName, HorseDetails);
  HANDLERS(OnComponentSelected);
}

void FriendHorseComponent::Awake() {
  if (ProfileName) ProfileName->SetText(iLoc::T("Loading..."));
  if (HorseName) HorseName->SetText("");
  if (HorseDetails) HorseDetails->SetText("");
}

void FriendHorseComponent::OnComponentSelected() {
  // A punch still playing is brought to its end first, so a quick second selection does not start
  // from a half-punched scale.
  Tweens::Complete(GetObject());
  UIUtils::PunchScale(GetObject(), {}, UIUtils::PunchTime, this);
}
