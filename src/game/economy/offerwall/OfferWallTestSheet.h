// The desktop's stand-in for an advertiser's offer: one test offer of a placement, which the player
// completes or declines. It moves on real time, so it also works while the game stands still.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ui/popups/WDPopupBase.h"

class OfferWallTestSheet : public WDPopupBase {
 public:
  static void Describe(Schema<OfferWallTestSheet>& schema);

  // Answers false at once when there is nowhere to show it.
  static void Open(const std::string& placement, std::function<void(bool completed)> finished);

  void OnCompleteClicked() { Finish(true); }
  void OnDeclineClicked() { Finish(false); }
  void ClosePopup() override;

  Ref<Label> TitleLabel;
  Ref<Label> BodyLabel;
  Ref<Sprite> OfferIcon;

 private:
  void Initialize(const std::string& placement, std::function<void(bool)> finished);
  void Finish(bool completed);
  void OnDestroy() override;

  std::function<void(bool)> _finished;
};
