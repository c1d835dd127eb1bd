// Our own advertisement, which the desktop's ads service shows in place of a network's: a few
// seconds of the game's brand on the course at dusk, with the seconds left on a dial. Skipping it
// ends it unwatched; once the time has run out it may be closed as watched. It counts real time, so
// it runs the same whatever the game's time scale.
#pragma once

#include <functional>

#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/Engine.h"
#include "platform/ads/AdPlayer.h"

class HouseAdScript : public Component {
 public:
  using Completion = platform::AdPlayer::Completion;

  static void Describe(Schema<HouseAdScript>& schema);

  static constexpr std::string_view PrefabPath = "Prefabs/HouseAd";

  // The presenter that the ads service calls; `finished` hears once how the ad ended.
  static void Present(const platform::AdPlayer::Presentation& presentation,
                      std::function<void(Completion)> finished);

  void Begin(float seconds, std::function<void(Completion)> finished);
  void OnSkipClicked();
  void OnCloseClicked();
  float SecondsLeft() const { return _secondsLeft; }

  Ref<Object> Countdown;
  Ref<Label> CountdownLabel;
  Ref<Sprite> CountdownDial;
  Ref<ProgressBar> ProgressBar;
  Ref<Object> SkipButton;
  Ref<Object> CloseButton;
  Ref<Object> WatchedTag;

 private:
  void Update() override;
  void OnDestroy() override;
  void Finish(Completion completion);
  void ShowSecondsLeft();

  float _seconds = 0;
  float _secondsLeft = 0;
  bool _isWatched = false;
  std::function<void(Completion)> _finished;
};
