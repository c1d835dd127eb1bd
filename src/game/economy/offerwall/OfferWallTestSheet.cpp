/*
 * Shows one test offer and reports at most once whether it was completed. Open places the sheet
 * under the popup parent and hands the callback to Initialize. A choice, a close and the
 * destruction of the sheet each take the callback out of _finished before calling it, so the first
 * of them answers and the others find it empty.
 */
#include "game/economy/offerwall/OfferWallTestSheet.h"

#include "engine/scene/Schema.h"
#include "game/economy/offerwall/WDOfferWallManager.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/ScreenManager.h"

COMPONENT(OfferWallTestSheet) {
  schema.Extends<WDPopupBase>();
  FIELDS(TitleLabel, BodyLabel, OfferIcon);
  HANDLERS(OnCompleteClicked, OnDeclineClicked);
}

namespace {

constexpr const char* PrefabPath = "Prefabs/OfferWallTestSheet";

}  // namespace

void OfferWallTestSheet::Open(const std::string& placement,
                              std::function<void(bool completed)> finished) {
  const Ref<Object> asset = WDCore::AssetLoader::Load<Object>(PrefabPath);
  if (!ScreenManager::Instance || !ScreenManager::Instance->ScreenParentPopup || !asset) {
    return finished(false);
  }
  const Ref<Object> sheet = Instantiate(asset, *ScreenManager::Instance->ScreenParentPopup);
  const Ref<OfferWallTestSheet> script = sheet ? sheet->Get<OfferWallTestSheet>() : nullptr;
  if (!script) return finished(false);
  sheet->SetName("OfferWallTestSheet");
  script->Initialize(placement, std::move(finished));
}

void OfferWallTestSheet::Initialize(const std::string& placement,
                                    std::function<void(bool)> finished) {
  _finished = std::move(finished);
  // Any placement other than the cash one is shown as a premium offer.
  const bool isCash = placement == WDOfferWallManager::CashPlacement;
  TitleLabel->SetText(
      iLoc::T(isCash ? "lblOfferWallTestCashTitle" : "lblOfferWallTestPremiumTitle"));
  BodyLabel->SetText(iLoc::T("lblOfferWallTestBody"));
  OfferIcon->SetSprite(isCash ? "Cash03" : "Gold03");
  GetObject().SetLocalScale(1);
  GetObject().SetActive(true);
  ScaleIn().SetUnscaled();
}

void OfferWallTestSheet::Finish(bool completed) {
  // When TakeChoice() returns false, the tap gives no answer and starts no closing movement.
  if (!TakeChoice()) return;
  if (const auto finished = std::exchange(_finished, {})) finished(completed);
  ScaleOut().SetUnscaled();
}

// The back key declines it.
void OfferWallTestSheet::ClosePopup() {
  // After a choice the callback is already gone, so the close that follows cannot turn a completed
  // offer into a declined one.
  if (const auto finished = std::exchange(_finished, {})) finished(false);
  WDPopupBase::ClosePopup();
}

void OfferWallTestSheet::OnDestroy() {
  // If the sheet is destroyed before a choice, whoever waits for the answer still gets one, and it
  // counts as declined.
  if (const auto finished = std::exchange(_finished, {})) finished(false);
}
