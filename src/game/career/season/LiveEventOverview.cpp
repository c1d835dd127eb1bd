/*
 * The arrows and the next button all lead to SetActivePage, which redraws the popup from
 * _activeTip: page, text, dots, arrows and button label. Leaving goes through Close, which slides
 * the popup down and calls the base's ClosePopup only when the slide is done.
 */
#include "game/career/season/LiveEventOverview.h"

#include <utility>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/career/season/TimedSeasonManager.h"
#include "game/data/career/RegionDataManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/hud/HUDScript.h"

COMPONENT(LiveEventOverview) {
  schema.Extends<WDPopupBase>();
  FIELDS(FlowerSpriteParent);
  schema.Field("tips", &LiveEventOverview::tips);
  FIELDS(TipLabel, NextArrow, PrevArrow, NextButtonLabel, PageDots, TipPages, Fader);
  HANDLERS(SetActivePage, OnNextClicked, OnPrevClicked, OnNextButtonClicked, OnCloseClicked);
}

void LiveEventOverview::Awake() {
  // The base goes first, so that the scale set below is the one that stays.
  WDPopupBase::Awake();
  // It slides in as a whole rather than growing.
  PopupContainer->SetLocalScale(1);
  // The flowers of the series under way, once the player's progress is known.
  if (!RegionDataManager::Instance) return;
  const std::string_view backing = TimedSeasonManager::GetCurrentSpriteNameForSeason(0);
  if (!backing.empty()) {
    for (const Ref<Sprite>& flowers : FlowerSpriteParent->GetAllInChildren<Sprite>(true)) {
      flowers->SetSprite(backing);
    }
  }
}

void LiveEventOverview::Start() { SetActivePage(_activeTip); }

void LiveEventOverview::SetActivePage(int active) {
  const int pages = static_cast<int>(TipPages.size());
  // Without pages the modulo below would divide by zero.
  if (pages == 0) return;
  // Wraps at both ends. With three pages 3 becomes 0, and -1 becomes (-1 + 3) % 3 = 2; the added
  // page count is needed because % keeps the minus sign.
  _activeTip = ((active % pages) + pages) % pages;
  // A fade still running from the last page is ended, so that two do not work on the same alpha.
  Tweens::Kill(Fader);
  Fader->SetAlpha(1);
  Tweens::Fade(Fader, 0, FadeTime).SetEase(Ease::OutSine);
  for (const Ref<Object>& page : TipPages) page->SetActive(false);
  TipPages[_activeTip]->SetActive(true);
  // A page beyond the list of tips keeps the text of the page before it.
  if (_activeTip < static_cast<int>(tips.size())) TipLabel->SetText(iLoc::T(tips[_activeTip]));
  for (size_t dot = 0; dot < PageDots.size(); ++dot) {
    PageDots[dot]->SetAlpha(static_cast<int>(dot) == _activeTip ? 1 : DotAlpha);
  }
  NextButtonLabel->SetText(iLoc::T("NEXT"));
  EnableArrows(PrevArrow, _activeTip != 0);
  EnableArrows(NextArrow, _activeTip != pages - 1);
  if (_activeTip == pages - 1) NextButtonLabel->SetText(iLoc::T("LET'S GO!"));
}

void LiveEventOverview::EnableArrows(const Ref<Object>& arrow, bool enabled) {
  if (const Ref<Button> button = arrow->Get<Button>()) button->SetEnabled(enabled);
  if (const Ref<Widget> look = arrow->Get<Widget>())
    look->SetAlpha(enabled ? 1 : DisabledArrowAlpha);
}

void LiveEventOverview::OnNextClicked() {
  AudioManager::ButtonSound();
  SetActivePage(_activeTip + 1);
}

void LiveEventOverview::OnPrevClicked() {
  AudioManager::ButtonSound();
  SetActivePage(_activeTip - 1);
}

void LiveEventOverview::OnNextButtonClicked() {
  // Returns before OnNextClicked, so that the last page closes rather than wrapping to the first,
  // and the tap sounds once.
  if (_activeTip == static_cast<int>(TipPages.size()) - 1) return OnCloseClicked();
  OnNextClicked();
}

void LiveEventOverview::OnCloseClicked() {
  AudioManager::ButtonSound();
  Close();
}

void LiveEventOverview::Close() {
  // Further taps during the slide stop here, so ClosePopup is asked for once.
  if (std::exchange(_isClosing, true)) return;
  UIUtils::SlideDown(GetObject(), SlideTime, this, [this] { ClosePopup(); });
}
