// The screen after a trade for a premium horse: the horse gallops in, and a closing text invites a
// tap that leaves for the main menu. Taps wait until the horse has arrived.
#pragma once

#include <memory>

#include "game/Engine.h"

struct PremiumHorse;
class HorseTradeCutscene;

class HorseTradeCompleteScreen : public Component {
 public:
  static void Describe(Schema<HorseTradeCompleteScreen>& schema);

  static constexpr std::string_view CutsceneTemplate = "Prefabs/HorseTradeCutsceneContainer";

  void OnScreenTap();
  bool IsInputLocked() const { return _isInputLocked; }

  Ref<Object> FinalTextContainer;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnCutsceneComplete(const std::shared_ptr<PremiumHorse>& horse);

  Ref<Object> _cutscene;
  bool _isInputLocked = true;
};
