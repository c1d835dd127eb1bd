/*
 * Pages through the player's active bundles and sells the one in view or opens its link.
 * InitializeNewPopup takes the list and makes the dots, then UpdateFromPageIndex sets _curBundle,
 * which the countdown, the picture and the buy button all read. Update swaps in a late picture and
 * runs the countdown about once a second. Closing by hand shrinks the popup first, while an
 * expired bundle closes it directly.
 */
#include "game/economy/offers/PopupInterstitialScript.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Table.h"
#include "game/economy/offers/WDBundleManager.h"
#include "game/economy/purchase/PurchaseManager.h"
#include "game/economy/purchase/StandardPurchaseNotifier.h"
#include "game/economy/store/WDStoreItem.h"
#include "game/economy/storescreen/LocalizedPriceLabel.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UITimeFormatter.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

COMPONENT(PopupInterstitialScript) {
  schema.Extends<WDPopupBase>();
  FIELDS(StatusLabel, TimeRemainingLabel, BuyButton, BuyButtonLabel, WWWTexture, BackingContainer,
         PageDotOne, LeftArrow, RightArrow);
  OPTIONAL_FIELDS(TheSpinner, TitleLabel);
  HANDLERS(OnBuyButtonPressed, OnLeftArrowClicked, OnRightArrowClicked, OnCloseClicked);
}

namespace {

void PlayButtonSound() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
}

// Only a web page leaves the game; any other kind of address is refused.
bool IsWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

// The container starts at scale zero so that ScaleIn has something to grow, and the arrows stay
// hidden until the number of pages is known.
void PopupInterstitialScript::Awake() {
  PopupInit(true);
  LeftArrow->SetActive(false);
  RightArrow->SetActive(false);
  PopupContainer->SetLocalScale(0);
}

void PopupInterstitialScript::InitializeNewPopup() {
  _myBundles = WDBundleManager::Instance ? WDBundleManager::Instance->GetMyActiveBundles()
                                         : std::vector<std::shared_ptr<WDStoreItem>>{};
  _pageIdx = 0;
  // The dot placed in the scene serves as the first page's dot and as the template for the others.
  _dots = {PageDotOne};
  Object* grid = PageDotOne->Parent().Get();
  // Starts at 1 because the first dot exists: three bundles add "Dot2" and "Dot3". With no bundles
  // the single dot remains, and UpdateFromPageIndex makes it transparent.
  for (size_t i = 1; i < _myBundles.size() && grid; ++i) {
    const Ref<Object> dot = Instantiate(PageDotOne, *grid);
    dot->SetName("Dot" + std::to_string(i + 1));
    _dots.push_back(dot);
  }
  StartRoutine(RepositionDots());
  UpdateFromPageIndex(_pageIdx);
  ScaleIn().SetDelay(GrowDelay).OnComplete(this, [this] { _isCounting = true; });
}

// Waits for the end of the frame so that the table is laid out with all the dots cloned in it.
Routine PopupInterstitialScript::RepositionDots() {
  co_await EndOfFrame();
  if (const Ref<Object> grid = PageDotOne->Parent()) {
    if (const auto table = grid->Get<Table>()) table->Reposition();
  }
}

// Shows one page and brings arrows and dots in line with it. An index outside the list leaves
// _curBundle as it was, which with no bundles means null.
void PopupInterstitialScript::UpdateFromPageIndex(int pageIdx) {
  // DoCountdown stops the counting on a bundle without an end date, so each page has to start it
  // again.
  _isCounting = true;
  // Update acts once _elapsed exceeds 1, so starting at 1 refreshes the time on the next frame
  // that has any duration, not a second later.
  _elapsed = 1;
  if (pageIdx >= 0 && pageIdx < static_cast<int>(_myBundles.size())) {
    _curBundle = _myBundles[pageIdx];
    const bool isLink = !_curBundle->externalUrl.empty();
    BuyButton->SetActive(!isLink);
    if (!isLink) BuyButtonLabel->SetProductId(_curBundle->productId);
    if (TitleLabel) TitleLabel->SetText(_curBundle->LocalizedTitle());
    if (_curBundle->InterstitialTexture) {
      WWWTexture->SetTexture(_curBundle->InterstitialTexture);
      WWWTexture->GetObject().SetActive(true);
      BackingContainer->SetActive(false);
    } else {
      WWWTexture->GetObject().SetActive(false);
      BackingContainer->SetActive(true);
      StatusLabel->SetText(iLoc::T("LOADING"));
    }
  }
  // The signed count matters for an empty list: count - 1 is then -1 and the right arrow stays
  // hidden, where an unsigned size would wrap to a huge number. With three pages, page 0 shows
  // only the right arrow, page 1 both and page 2 only the left.
  const int count = static_cast<int>(_myBundles.size());
  RightArrow->SetActive(pageIdx < count - 1);
  LeftArrow->SetActive(pageIdx > 0);
  for (int i = 0; i < static_cast<int>(_dots.size()); ++i) {
    if (!_dots[i]) continue;
    const auto widget = _dots[i]->Get<Widget>();
    if (!widget) continue;
    // A lone page needs no dots, so below two bundles they are fully transparent.
    widget->SetAlpha(count < 2 ? 0.f : i == pageIdx ? 1.f : InactiveDotAlpha);
  }
}

void PopupInterstitialScript::Update() {
  // A picture that arrives late is shown as soon as it is there.
  if (_curBundle && _curBundle->InterstitialTexture &&
      WWWTexture->GetTexture() != _curBundle->InterstitialTexture) {
    WWWTexture->SetTexture(_curBundle->InterstitialTexture);
    WWWTexture->GetObject().SetActive(true);
    BackingContainer->SetActive(false);
  }
  if (_isCounting) {
    _elapsed += Time::Delta();
    if (_elapsed > 1) {
      _elapsed = 0;
      DoCountdown();
    }
  }
  WDPopupBase::Update();
}

// Writes the time left for the current bundle and closes the popup when it has run out. Without an
// end date it blanks the label and stops the counting until the page changes.
void PopupInterstitialScript::DoCountdown() {
  if (!_curBundle || !_curBundle->actualExpirationDate) {
    TimeRemainingLabel->SetText("");
    _isCounting = false;
    return;
  }
  const TimeSpan left = *_curBundle->actualExpirationDate - Wendrel::Utils::DateTime::Now();
  TimeRemainingLabel->SetText(
      iLoc::T("expiresInTime", {"time", UITimeFormatter::GetLongerString(left)}));
  // The limit is 3600 seconds, so the ticking accompanies each refresh during the last hour.
  if (left.TotalSeconds() < TickBelowSeconds && AudioManager::instance) {
    AudioManager::instance->PlayTickSound();
  }
  if (left.TotalSeconds() <= 0) {
    PlayButtonSound();
    _isCounting = false;
    ClosePopup();
  }
}

// The index is not clamped here or in the left arrow's handler; it stays in range because
// UpdateFromPageIndex hides the arrow at either end.
void PopupInterstitialScript::OnRightArrowClicked() {
  UpdateFromPageIndex(++_pageIdx);
  PlayButtonSound();
}

void PopupInterstitialScript::OnLeftArrowClicked() {
  UpdateFromPageIndex(--_pageIdx);
  PlayButtonSound();
}

// An empty externalUrl means a purchase; otherwise the player is asked before leaving the game.
void PopupInterstitialScript::OnBuyButtonPressed() {
  UIUtils::PunchScale(BuyButton, {}, UIUtils::PunchTime, this);
  PlayButtonSound();
  if (!_curBundle) return;
  if (_curBundle->externalUrl.empty()) {
    if (!Managers::PurchaseManager::Instance) return;
    Managers::PurchaseManager::Instance->Purchase(
        _curBundle, Managers::PurchaseManager::PopupInterstitial, {},
        {this,
         [this](const std::shared_ptr<WDStoreItem>& item) {
           // A callback without an item has no grant to announce, so the popup just closes.
           // Otherwise it closes after the notice of the grant.
           if (!item) return OnCloseClicked();
           StandardPurchaseNotifier::NotifyUserOfGrant(*item, {this, [this] { OnCloseClicked(); }});
         }},
        {});
    return;
  }
  if (!ScreenManager::Instance) return;
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("lblLeaveForPartnerSite"),
      BetterPopupButton("YES", this, [this] { OpenExternalLink(); }));
}

// Runs after the player has agreed and reads the link from the bundle that is current at that
// moment.
void PopupInterstitialScript::OpenExternalLink() {
  if (!_curBundle) return;
  const std::string& url = _curBundle->externalUrl;
  if (!IsWebAddress(url)) return Logger::Warning("Refused to open the bundle's link " + url);
  platform::Current().Device().OpenUrl(url);
}

// Both the player and the purchase callback can get here, so the exchange lets the closing tween
// start once. ClosePopup waits for the end of the shrinking.
void PopupInterstitialScript::OnCloseClicked() {
  if (std::exchange(_isClosing, true)) return;
  PlayButtonSound();
  Tweens::Scale(PopupContainer, 0, ScaleTime).SetEase(Ease::OutExpo).OnComplete(this, [this] {
    ClosePopup();
  });
}
