/*
 * Runs one spin from draw to payout. SpinTheWheel picks the face by isSpinPremium,
 * GetRandomSpinPosition draws an index from that face's list and turns it into an end angle, and a
 * tween carries the face there while camera, light and sounds follow the same SpinDuration. When
 * the tween ends, OnWheelStop reads the peg under the stopper, falls back on the drawn index, and
 * hands the reward to the callback stored at the start. FillFaces keeps the same lists that the
 * draw and the payout read, so it has to run before a spin, and isSpinPremium must not change
 * during one.
 */
#include "game/economy/wheel/PrizeWheelManager.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/economy/wheel/DynamicPrizeDataManager.h"
#include "game/economy/wheel/WheelPositions.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/NumberFormat.h"

namespace PrizeWheel {

COMPONENT(PrizeWheelManager) {
  FIELDS(MyCamera, MyLight, RotationParent, StopperVisual, Horseshoe, Bucks, Seasonal, FreeWheel,
         PremiumWheel, StopperComponent, SpinDuration, FreePrizeImages, FreePrizeLabels,
         PremiumPrizeImages, PremiumPrizeLabels, SpinSource, ExtraSource, SpinIntro,
         SpinStartNormal, SpinStartPremium, SpinLoop, SpinSlowdown, SpinPrize, SpinRotateToPremium);
  OPTIONAL_FIELDS(StopperCollider);
}

namespace {

constexpr std::string_view AmountFormat = "#,0";

// Tweens a plain angle and builds the rotation from it on each step, so a turn can exceed 360
// degrees. An end angle of 1083 makes three full turns and 3 degrees more, which a blend between
// two rotations could not express. The object is tested on each step because it may be gone before
// the tween ends.
Tween TurnAbout(const Ref<Object>& object, Quat base, Vec3 axisDegrees, float from, float to,
                float seconds) {
  return Tweens::Value(object, from, to, seconds, [object, base, axisDegrees](float angle) {
    if (object) object->SetLocalRotation(base * FromEuler(axisDegrees * angle));
  });
}

}  // namespace

void PrizeWheelManager::Awake() {
  StopperPhysicsOff();
  // The keys must match what CollectibleTypeName returns, and the map must be filled before
  // FillFaces, which looks the pictures up in it.
  textureReferences = {{"Cash", Bucks}, {"Premium", Horseshoe}, {"Seasonal", Seasonal}};
  PlayClip(SpinSource, SpinIntro, false, false);
  if (const auto data = DynamicPrizeDataManager::Instance) {
    FillFaces(data->GetFreePrizes(), data->GetPremiumPrizes());
  }
}

void PrizeWheelManager::StopperPhysicsOff() {
  if (StopperCollider) StopperCollider->SetEnabled(false);
  if (StopperComponent) StopperComponent->SetPhysics(false);
}

void PrizeWheelManager::FillFaces(const std::optional<std::vector<DynamicPrize>>& freeList,
                                  const std::optional<std::vector<DynamicPrize>>& premiumList) {
  // Both lists are kept because SpunList serves them to the draw and to the payout as well as to
  // the labels.
  freePrizes = freeList;
  premiumPrizes = premiumList;
  FillFace(freePrizes, FreePrizeImages, FreePrizeLabels);
  FillFace(premiumPrizes, PremiumPrizeImages, PremiumPrizeLabels);
}

void PrizeWheelManager::FillFace(const std::optional<std::vector<DynamicPrize>>& prizes,
                                 const std::vector<Ref<MeshRenderer>>& images,
                                 const std::vector<Ref<WorldLabel>>& labels) {
  // Without a list the face keeps what it showed before. A list longer than the slots is shown
  // only as far as they go, and slots beyond a shorter list are left untouched.
  if (!prizes) return;
  for (size_t i = 0; i < prizes->size(); ++i) {
    const DynamicPrize& prize = (*prizes)[i];
    if (i < images.size() && images[i]) {
      const auto texture =
          textureReferences.find(CollectibleTypeName(prize.AttachedReward.Item.ItemType));
      // A coat has no picture of its own on the face: its slot shows the amount alone.
      const bool hasPicture = texture != textureReferences.end() && texture->second;
      images[i]->GetObject().SetActive(hasPicture);
      if (hasPicture) images[i]->OwnMaterial().mainTexture = texture->second;
    }
    if (i < labels.size() && labels[i])
      labels[i]->SetText(NumberFormat::Format(prize.amount, AmountFormat));
  }
}

// Spinning

void PrizeWheelManager::SpinTheWheel(SpinComplete onComplete) {
  onWheelSpinComplete = std::move(onComplete);
  // At 7 seconds the first move takes 1.75 and the second 5.25 after a delay of 1.75, so the zoom
  // ends as the wheel stops.
  MoveCamera(standardPosition, standardLocalRotation, SpinDuration * CameraStandardShare, 0);
  MoveCamera(zoomedPosition, zoomedLocalRotation, SpinDuration * CameraZoomShare,
             SpinDuration * CameraStandardShare);
  DoLightFlicker(false, SpinFlickers);

  spinningWheel = isSpinPremium ? PremiumWheel : FreeWheel;
  const float yaw = isSpinPremium ? PremiumYaw : 0;
  PlayClip(ExtraSource, isSpinPremium ? SpinStartPremium : SpinStartNormal, true, false);
  PlayClip(SpinSource, SpinLoop, false, true);

  // The old turn is ended before the reset, as it would otherwise overwrite the rotation. Starting
  // each spin from zero makes the table's angles hold whatever prize came before.
  Tweens::Kill(spinningWheel);
  spinningWheel->SetLocalEuler({0, yaw, 0});
  StopperPhysicsOff();
  const float target = GetRandomSpinPosition();
  // The yaw stays in the base rotation while the angle runs about the face's own Z axis, so the
  // premium face spins in its plane though it points backwards.
  TurnAbout(spinningWheel, FromEuler({0, yaw, 0}), {0, 0, 1}, 0, target, SpinDuration)
      .SetEase(Ease::OutSine)
      .OnComplete(this, &PrizeWheelManager::OnWheelStop);
  // At 7 seconds the slowdown starts at second 5. It plays on the same source as the loop and so
  // replaces it; a spin shorter than the lead gets it without delay.
  CallLater(std::max(0.f, SpinDuration - SlowdownLead),
            [this] { PlayClip(SpinSource, SpinSlowdown, false, false); });
}

// Prize 3 gives 285 + 1080 = 1365. An index outside the table yields 1391, which is 311 + 1080 and
// so the stop of prize 2.
float PrizeWheelManager::GetRandomSpinPosition() {
  _drawnIndex = DynamicPrizeDataManager::GetRandomPrizeIndex(SpunList());
  if (const auto position = PositionOfPrize(_drawnIndex)) return position->First + FullTurns;
  Logger::Error("viablePositions doesn't contain index " + std::to_string(_drawnIndex));
  Logger::Error("Failed to find a prize for the wheel.");
  return MissingPrizeAngle;
}

// Takes the number that remains of the peg's name once PegName is cut out: "PegCollider7" gives 7.
// The range is left to the caller.
std::optional<int> PrizeWheelManager::PrizeIndexUnderStopper() const {
  if (!StopperComponent) return std::nullopt;
  const Ref<Object> peg = StopperComponent->GetLastCollider();
  if (!peg) return std::nullopt;
  std::string name = peg->Name();
  const size_t at = name.find(StopperTrigger::PegName);
  if (at == std::string::npos) return std::nullopt;
  name.erase(at, StopperTrigger::PegName.size());
  int index = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole remainder has to be a number, so a bare "PegCollider" or one followed by " (3)"
  // gives none.
  if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
  return index;
}

void PrizeWheelManager::OnWheelStop() {
  DoLightFlicker(false, PrizeFlickers);
  PlayClip(ExtraSource, SpinPrize, true, false);
  if (SpinSource) SpinSource->Stop();

  const auto& prizes = SpunList();
  std::optional<int> index = PrizeIndexUnderStopper();
  // The wheel is built so that the two agree; the peg is what the player sees.
  if (!index || !prizes || *index < 0 || *index >= static_cast<int>(prizes->size())) {
    Logger::Error("The stopper rests on no peg of the wheel's prizes");
    // With no usable peg the draw decides. When both are valid but differ, the mismatch is logged
    // and the peg's prize is still the one paid.
    index = _drawnIndex;
  } else if (_drawnIndex >= 0 && *index != _drawnIndex) {
    Logger::Error("The stopper rests on prize " + std::to_string(*index) + ", not on prize " +
                  std::to_string(_drawnIndex));
  }
  // Tested again because the drawn index may be out of range too, or there may be no list at all.
  if (!prizes || *index < 0 || *index >= static_cast<int>(prizes->size())) {
    Logger::Error("Failed to find a prize for the wheel.");
    return;
  }
  const DynamicPrize& prize = (*prizes)[static_cast<size_t>(*index)];
  Logger::Info("YOU WON " + std::to_string(prize.amount) + " " +
               std::string(CollectibleTypeName(prize.AttachedReward.Item.ItemType)) + "!");
  // The callback gets a reference into the stored list, which FillFaces replaces, so a receiver
  // that needs the reward later must copy it.
  if (onWheelSpinComplete) onWheelSpinComplete(prize.AttachedReward);
}

// The premium face

void PrizeWheelManager::RotateToPremium(std::function<void()> onComplete, float speed) {
  PlayClip(ExtraSource, SpinRotateToPremium, true, false);
  MoveCamera(standardPosition, standardLocalRotation, SpinDuration * CameraStandardShare, 0);
  Tweens::Kill(RotationParent);
  // Despite its name, speed is the length of the turn in seconds.
  TurnAbout(RotationParent, Quat(1, 0, 0, 0), {0, 1, 0}, _parentYaw, PremiumYaw, speed)
      .SetEase(Ease::InOutSine)
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        DoLightFlicker(false, SpinFlickers);
      });
  // Recorded as the turn starts. A later call therefore runs from 180 to 180: the mount holds
  // still, but onComplete still waits for the tween.
  _parentYaw = PremiumYaw;
  if (StopperVisual) {
    Tweens::Kill(StopperVisual);
    // A full 360 degrees brings the stopper back to the rotation it started from.
    TurnAbout(StopperVisual, StopperVisual->LocalRotation(), {1, 0, 0}, 0, 360, speed)
        .SetEase(Ease::InOutSine);
  }
}

// No earlier move is ended here, so SpinTheWheel relies on the delay to keep its two moves apart.
void PrizeWheelManager::MoveCamera(Vec3 position, Vec3 rotation, float seconds, float delay) {
  if (!MyCamera) return;
  Object& camera = MyCamera->GetObject();
  Tweens::MoveLocal(camera, position, seconds).SetDelay(delay).SetEase(Ease::InOutSine);
  Tweens::RotateLocal(camera, rotation, seconds).SetDelay(delay).SetEase(Ease::InOutSine);
}

void PrizeWheelManager::DoLightFlicker(bool stop, int loopCount) {
  lightTweener.Kill();
  if (!MyLight) return;
  // Resting first keeps an interrupted flicker from leaving the light at a level in between.
  MyLight->intensity = LightRest;
  if (stop || loopCount <= 0) return;
  // Each flicker is one way up and one way down, hence twice the count: 4 flickers are 8 passes of
  // 0.2 seconds, 1.6 in all. The even number ends the light at rest.
  lightTweener = Tweens::Value(this, LightRest, LightPeak, LightFlickerTime, [this](float value) {
                   if (MyLight) MyLight->intensity = value;
                 }).SetLoops(loopCount * 2, LoopType::Yoyo);
}

void PrizeWheelManager::PlayClip(const Ref<AudioSource>& src,
                                 const std::shared_ptr<AudioClip>& clip, bool allowOneShot,
                                 bool loop) {
  if (!src || !clip || !AudioManager::AreSfxEnabled()) return;
  src->SetLoop(loop);
  // On a busy source a one-shot sounds over the current clip; otherwise the clip takes the source
  // over.
  if (allowOneShot && src->IsPlaying()) {
    src->PlayOneShot(clip);
    return;
  }
  src->Stop();
  src->SetClip(clip);
  src->Play();
}

}  // namespace PrizeWheel
