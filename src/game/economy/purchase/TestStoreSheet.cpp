/*
 * Builds the test store's sheet from a prefab, slides it up and passes the player's choice back
 * through a callback. The callback is stored in _answer until Answer or OnDestroy takes it out,
 * whichever comes first. From then on an empty _answer means that the choice has been made.
 */
#include "game/economy/purchase/TestStoreSheet.h"

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"

COMPONENT(TestStoreSheet) {
  FIELDS(Sheet, TitleLabel, PriceLabel, ProductLabel);
  HANDLERS(OnBuyClicked, OnCancelClicked, OnDeclineClicked);
}

namespace {

constexpr std::string_view PrefabPath = "Prefabs/TestStoreSheet";
// From below the screen's edge.
constexpr float HiddenOffset = -520;

}  // namespace

Ref<TestStoreSheet> TestStoreSheet::Show(
    const platform::PurchaseSheet& sheet,
    std::function<void(platform::PurchaseSheet::Answer)> answer) {
  Ref<Object> object;
  try {
    object = Instantiate(Prefab::Template(PrefabPath));
  } catch (const std::exception& e) {
    Logger::Exception(e);
  }
  Ref<TestStoreSheet> script = object ? object->Get<TestStoreSheet>() : nullptr;
  // Without a working sheet nobody could choose, so the purchase is cancelled here and the waiting
  // caller still gets its answer.
  if (!script) {
    if (object) object->Destroy();
    answer(platform::PurchaseSheet::Answer::Cancel);
    return nullptr;
  }
  object->SetActive(true);
  script->_answer = std::move(answer);
  script->ProductLabel->SetText(sheet.title.empty() ? sheet.productId : sheet.title);
  script->PriceLabel->SetText(sheet.price);
  if (script->Sheet) {
    // The layout's own height is the target: with a resting height of 0 the sheet starts at -520
    // and rises.
    script->_restingY = script->Sheet->LocalPosition().y;
    Vec3 start = script->Sheet->LocalPosition();
    start.y += HiddenOffset;
    script->Sheet->SetLocalPosition(start);
    Tweens::MoveLocalY(script->Sheet, script->_restingY, SlideSeconds)
        .SetEase(Ease::OutCubic)
        .SetUnscaled();
  }
  return script;
}

void TestStoreSheet::Answer(platform::PurchaseSheet::Answer answer) {
  if (!_answer) return;
  AudioManager::ButtonSound();
  // Emptied before the slide, so a second click does nothing and OnDestroy, which follows it, does
  // not answer Cancel as well.
  const auto answerOnce = std::exchange(_answer, {});
  if (Sheet) {
    Tweens::MoveLocalY(Sheet, _restingY + HiddenOffset, SlideSeconds)
        .SetEase(Ease::InCubic)
        .SetUnscaled()
        .OnComplete(this, [this] { GetObject().Destroy(); });
  } else {
    GetObject().Destroy();
  }
  answerOnce(answer);
}

void TestStoreSheet::Update() {
  if (_answer && Input::KeyWentUp(Key::Back)) OnCancelClicked();
}

void TestStoreSheet::OnDestroy() {
  if (const auto answerOnce = std::exchange(_answer, {}))
    answerOnce(platform::PurchaseSheet::Answer::Cancel);
}
