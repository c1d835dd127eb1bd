// The winners circle: after a region's fifth major race or a season's finale the player's horse
// stands there in a blanket, beside the race's trophy, under confetti in the race's colour and with
// the race itself on the video boards. It lives with the scene "WinnersCircle", which the race
// loads beneath its own.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/Engine.h"
#include "game/economy/widgets/SpecialEventGraphic.h"

class Horse;
class HorseBlanketAnimHelper;

class WinnersCircleHelper : public Component {
 public:
  static inline Ref<WinnersCircleHelper> Instance;
  static void Describe(Schema<WinnersCircleHelper>& schema);

  static constexpr std::string_view HorseTemplate = "Prefabs/HorseWithBlanket";
  static constexpr std::string_view Layer = "WinnersCircle";

  void PutUserHorseInWinnersCircle(const std::shared_ptr<Horse>& userHorse);
  // The trophy and the confetti's colour of a season's race graphic; no trophy for the others.
  static std::string_view TrophyFor(SpecialEventGraphic::EVENT_GRAPHIC graphic);
  Ref<Object> PlacedHorse() const { return _horse; }
  Ref<Object> PlacedTrophy() const { return _trophy; }

  Ref<Object> Container;
  Ref<Object> UserHorseLocator;
  Ref<AudioSource> WinnerCrowdSound;
  std::vector<Ref<MeshRenderer>> VideoBoards;
  Ref<MeshRenderer> FlowerTopLayer;
  Ref<MeshRenderer> FlowerBottomLayer;
  Ref<Object> ArchwayText;
  Ref<Object> TrophyParent;
  Ref<ParticleEmitter> Confetti;
  Color DefaultColor = Colors::White;
  Color RedColor = Colors::White;
  Color YellowColor = Colors::White;
  Color WhiteColor = Colors::White;

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetRaceSpecificItems();
  void SetSeasonItems();
  void SetConfettiColor(Color color);
  void PlaceTrophy(std::string_view name);

  Ref<HorseBlanketAnimHelper> _blanketAnimHelper;
  Ref<Object> _horse;
  Ref<Object> _trophy;
};
