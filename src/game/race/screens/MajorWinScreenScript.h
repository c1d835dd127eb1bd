// The big win: the player's horse and jockey named over the winners' presentation, the race's
// title, and the region's jockey silk when the championship is complete. It can share a picture of
// itself, and leads out of the race, by way of the golden tack after a season's finale.
#pragma once

#include <memory>

#include "engine/base/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class MajorWinScreenScript : public Component {
 public:
  static void Describe(Schema<MajorWinScreenScript>& schema);

  static constexpr float SilkPulseScale = 0.9f;
  static constexpr float SilkPulseTime = 1;
  // The season's finales come every this many races, each with a piece of golden tack.
  static constexpr int SeasonFinaleEvery = 25;
  static constexpr int AllMajorsWonIndex = 5;

  void OnShareButtonPressed();
  void OnExitScreen();
  void OnShareReady(const std::shared_ptr<const Image>& screenGrab);
  void ReEnableControls();
  // The number of the major race just won: the one before the next, or the last when all are won.
  static int WonMajorIndex();

  Ref<Object> ExitButton;
  Ref<Object> ShareButton;
  Ref<Label> HorseLabel;
  Ref<Label> JockeyLabel;
  Ref<Label> RaceNameLabel;
  Ref<Object> JockeySilkUnlockHolder;
  Ref<Label> JockeySilkMessage;
  Ref<Sprite> JockeySilkFlag;
  Ref<Object> UnlockSprite;
  Ref<Sprite> JockeyShirtFlag;

 private:
  void Start() override;
};
