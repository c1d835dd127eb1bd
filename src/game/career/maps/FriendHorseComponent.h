// A friend's horse as a card: their picture and name, the horse's name and what it is.
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class FriendHorseComponent : public Component {
 public:
  static void Describe(Schema<FriendHorseComponent>& schema);

  void OnComponentSelected();

  Ref<Sprite> ProfilePicSprite;
  Ref<Label> ProfileName;
  Ref<Label> HorseName;
  Ref<Label> HorseDetails;

 private:
  void Awake() override;
};
