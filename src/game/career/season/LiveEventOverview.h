// The race season's three pages of tips, which its screen opens at the first race: page by page
// with arrows and dots, and "LET'S GO!" on the last.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/ui/popups/WDPopupBase.h"

class LiveEventOverview : public WDPopupBase {
 public:
  static void Describe(Schema<LiveEventOverview>& schema);

  static constexpr float FadeTime = 0.5f;
  static constexpr float DotAlpha = 0.5f;
  static constexpr float DisabledArrowAlpha = 0.5f;
  static constexpr float SlideTime = 0.45f;

  void SetActivePage(int active);
  void OnNextClicked();
  void OnPrevClicked();
  void OnNextButtonClicked();
  void OnCloseClicked();
  void EnableArrows(const Ref<Object>& arrow, bool enabled);

  int ActivePage() const { return _activeTip; }

  // Its sprites take the backing of the series under way.
  Ref<Object> FlowerSpriteParent;
  std::vector<std::string> tips = {"raceSeasonTip1", "raceSeasonTip2", "raceSeasonTip3"};
  Ref<Label> TipLabel;
  Ref<Object> NextArrow;
  Ref<Object> PrevArrow;
  Ref<Label> NextButtonLabel;
  std::vector<Ref<Sprite>> PageDots;
  std::vector<Ref<Object>> TipPages;
  Ref<Widget> Fader;

 private:
  void Awake() override;
  void Start() override;
  void Close();

  int _activeTip = 0;
  bool _isClosing = false;
};
