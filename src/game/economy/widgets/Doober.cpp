#include "game/economy/widgets/Doober.h"

#include "engine/scene/Schema.h"
#include "game/data/Helpers.h"

COMPONENT(Doober) { FIELDS(DooberImage); }

Ref<UiAnimator> Doober::Animator() const { return DooberImage->GetObject().Get<UiAnimator>(); }

// A flyer that was launched before its first frame keeps flying.
void Doober::Start() {
  if (_hasFlown) return;
  if (const auto animator = Animator()) animator->SetSpeed(0);
}

void Doober::Reset() {
  const auto animator = Animator();
  if (!animator) return;
  animator->Play(DecreaseAnimation);
  animator->SetSpeed(0);
}

void Doober::DecreaseDoober(DooberType doober, Vec3 startPosition) {
  _hasFlown = true;
  SetDooberImage(doober);
  GetObject().SetPosition(startPosition);
  if (const auto animator = Animator()) {
    animator->Play(DecreaseAnimation);
    animator->SetSpeed(1);
  }
}

void Doober::SetDooberImage(DooberType doober) {
  DooberImage->SetColor(Colors::White);
  switch (doober) {
    case DooberType::CASH:
      DooberImage->SetSprite(Helpers::IconCashSpriteName);
      break;
    case DooberType::GOLD:
      DooberImage->SetSprite(Helpers::IconHorseshoesSpriteName);
      break;
    case DooberType::ENERGY:
      DooberImage->SetSprite(EnergySprite);
      break;
    case DooberType::TOKEN:
      DooberImage->SetSprite(TokenSprite);
      break;
  }
  // The token icon keeps the size that the layout gives it.
  if (doober != DooberType::TOKEN) DooberImage->SetSize(Vec2(Widget::Auto));
}
