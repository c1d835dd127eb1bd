// One tier on the stakes screen: its country, what its stakes race can pay, and the player's horse
// of that tier. A press with enough energy pays the race's energy and goes to the race with that
// horse; a tier without a grown horse, or still locked, refuses.
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class HorseAppearanceIcon;
class Mission;

class OnlineStakesButton : public Component {
 public:
  static void Describe(Schema<OnlineStakesButton>& schema);

  static inline Wendrel::Utils::WDEvent<Ref<OnlineStakesButton>> OnSelected;
  // What a stakes race can pay, against its reward, as the button promises it.
  static constexpr uint32_t WinUpToMultiple = 10;
  static constexpr float TransitionDelay = 0.5f;

  void Initialize(int tier);
  void OnComponentClicked();
  void DoActiveMission();
  void TransitionToGame();
  int GetTier() const { return _raceTier; }
  bool IsLocked() const { return _isLocked; }
  const std::shared_ptr<Mission>& GetMission() const { return _myMission; }

  Ref<Label> TitleLabel;
  Ref<Label> RewardLabel;
  Ref<Sprite> ButtonBackground;
  Ref<Sprite> Flag;
  Ref<Object> LockPanel;
  Ref<HorseAppearanceIcon> HorseIcon;
  Ref<Label> HorseNameLabel;

 private:
  void Awake() override;
  void OnDestroy() override;

  int _raceTier = 1;
  std::shared_ptr<Mission> _myMission;
  bool _isLocked = true;
  bool _isLeaving = false;  // Its screen has started to slide away.
};
