#include "game/economy/widgets/DooberLarge.h"

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/ui/ScreenManager.h"

namespace {

constexpr int MinSpin = 20;
constexpr int MaxSpin = 80;
constexpr int MinRise = 100;
constexpr int MaxRise = 400;
constexpr int MinDrift = 100;
constexpr int MaxDrift = 400;

}  // namespace

PLAIN_COMPONENT(DooberLarge);

void DooberLarge::Awake() { _dooberImage = GetObject().Get<Sprite>(); }

// A copy that is launched in the frame in which it was made has not started yet: its flight
// begins where it was put, and the start leaves it alone.
void DooberLarge::Start() {
  KeepSpawnPosition();
  if (!_isFlying) Reset();
}

void DooberLarge::KeepSpawnPosition() {
  if (std::exchange(_hasSpawnPosition, true)) return;
  _spawnPosition = GetObject().LocalPosition();
}

void DooberLarge::Reset() {
  GetObject().SetLocalScale(0);
  GetObject().SetLocalEuler(Vec3(0));
}

void DooberLarge::Animate(CurrencyRewardIcon::RewardType type) {
  using RewardType = CurrencyRewardIcon::RewardType;
  KeepSpawnPosition();
  // It grows from nothing, also when it is launched before its start has put it there.
  if (!std::exchange(_isFlying, true)) Reset();
  bool isGold = type == RewardType::HORSESHOES;
  if (type == RewardType::BUNDLE) isGold = Random::Range(0, 2) == 1;
  if (_dooberImage) _dooberImage->SetSprite(isGold ? "Gold01" : "Cash01");
  Object& doober = GetObject();
  doober.SetActive(true);

  const bool toTheLeft = Random::Range(0, 2) == 1;
  const int spin = Random::Range(MinSpin, MaxSpin);
  hieght = Random::Range(MinRise, MaxRise);
  const int drift = Random::Range(MinDrift, MaxDrift);
  doober.SetLocalPosition(_spawnPosition);
  const float delay = Random::Range(0.f, MaxDelay);

  Tweens::Scale(doober, 1, GrowTime).SetDelay(delay);
  Tweens::MoveLocalX(doober, toTheLeft ? -drift : drift, DriftTime).SetDelay(delay).SetRelative();
  Tweens::RotateLocal(doober, Vec3(0, 0, toTheLeft ? spin : -spin), DriftTime);
  Tweens::MoveLocalY(doober, static_cast<float>(hieght), RiseTime)
      .SetDelay(delay)
      .SetRelative()
      .SetEase(Ease::OutSine)
      .OnComplete(this, &DooberLarge::Fall);
}

void DooberLarge::Fall() {
  const float y = GetObject().LocalPosition().y;
  const float bottom = y - 2.f * hieght - ScreenManager::GetUIScreenSize().y / 2;
  Tweens::MoveLocalY(GetObject(), bottom, FallTime)
      .SetEase(Ease::InSine)
      .OnComplete(this, &DooberLarge::Finish);
}

void DooberLarge::Finish() {
  Tweens::Scale(GetObject(), 0, ShrinkTime)
      .SetEase(Ease::InOutElastic)
      .OnComplete(this, &DooberLarge::DestroyDoober);
}

void DooberLarge::DestroyDoober() { GetObject().Destroy(); }
