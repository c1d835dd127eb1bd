// A horse drawn as a small head: a coat-coloured head under a silk-coloured mask. Rows, cards and
// panels list horses with it, the player's and the computer's and other players' alike.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"
#include "game/Engine.h"

class Horse;

class HorseAppearanceIcon : public Component {
 public:
  static void Describe(Schema<HorseAppearanceIcon>& schema);

  static constexpr std::string_view HorseIconMaskColorableSpriteName = "HorseIconMaskColorable";
  static constexpr std::string_view HorseIconHorseColorableSpriteName = "HorseIconHorseColorable";

  // `colorMod` multiplies the head's colour; white leaves it as it is.
  void SetHorseIconFromJockeyColorAndHorseColor(std::string_view jockeyColor,
                                                std::string_view horseColor,
                                                Color colorMod = Colors::White);
  void SetHorseIcon(const std::shared_ptr<Horse>& myHorse);
  // All black: a horse that is locked, or not to be revealed.
  void SetLockedHorse();
  void SetDepth(int BaseDepth);
  void SetHorseMaskColor(std::string_view jockeyColor);
  void SetHorseColor(std::string_view horseColor);
  void SetSpecialHorseMaskSprite(std::string_view HorseTexture);
  void SetSpecialHorseHeadSprite(std::string_view HorseTexture);
  void SetSpecialPremiumHorseHeadSprite(std::string_view HorseTexture);

  Ref<Sprite> HorseHead;
  Ref<Sprite> HorseMask;

 private:
  void Awake() override;
};
