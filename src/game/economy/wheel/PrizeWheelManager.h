// The prize wheel in 3D: two faces back to back on a turning mount, the free face in front and the
// premium face behind, a stopper whose flap clicks over the pegs of the rim, a light and a camera.
// A spin draws its prize first and aims the face so that the stopper comes to rest on that prize's
// peg; the peg that the stopper touched last names the prize paid.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WorldLabel.h"
#include "game/Engine.h"
#include "game/economy/wheel/DynamicPrize.h"
#include "game/economy/wheel/StopperTrigger.h"

namespace PrizeWheel {

class PrizeWheelManager : public Component {
 public:
  static void Describe(Schema<PrizeWheelManager>& schema);

  static constexpr std::string_view PrefabPath = "Prefabs/PrizeWheelPrefab";
  static constexpr float FullTurns = 1080;
  static constexpr float MissingPrizeAngle = 1391;
  static constexpr float PremiumYaw = 180;
  static constexpr float CameraStandardShare = 0.25f;
  static constexpr float CameraZoomShare = 0.75f;
  static constexpr float SlowdownLead = 2;
  static constexpr float LightRest = 0.9f;
  static constexpr float LightPeak = 2;
  static constexpr float LightFlickerTime = 0.2f;
  static constexpr int SpinFlickers = 4;
  static constexpr int PrizeFlickers = 8;
  static constexpr Vec3 standardPosition{0, 3.47f, 5.18f};
  static constexpr Vec3 standardLocalRotation{0, 180, 0};
  static constexpr Vec3 zoomedPosition{0, 4.59f, 3.54f};
  static constexpr Vec3 zoomedLocalRotation{0, 180, 0};

  using SpinComplete = std::function<void(const CollectibleReward&)>;

  void SpinTheWheel(SpinComplete onComplete);
  // The turn of the face at which the spin ends, with its three full turns; remembers the prize.
  float GetRandomSpinPosition();
  void RotateToPremium(std::function<void()> onComplete, float speed);
  void SetIsSpinPremium(bool isPremium) { isSpinPremium = isPremium; }
  bool IsSpinPremium() const { return isSpinPremium; }
  void DoLightFlicker(bool stop, int loopCount);
  static void PlayClip(const Ref<AudioSource>& src, const std::shared_ptr<AudioClip>& clip,
                       bool allowOneShot, bool loop);
  // Shows the two lists on their faces; start-up of the wheel does it with the current lists.
  void FillFaces(const std::optional<std::vector<DynamicPrize>>& freeList,
                 const std::optional<std::vector<DynamicPrize>>& premiumList);
  // The prize of the last spin that the stopper's peg names, or none.
  std::optional<int> PrizeIndexUnderStopper() const;

  Ref<Camera> MyCamera;
  Ref<Light> MyLight;
  Ref<Object> RotationParent;
  Ref<Object> StopperVisual;
  std::shared_ptr<Texture> Horseshoe;
  std::shared_ptr<Texture> Bucks;
  std::shared_ptr<Texture> Seasonal;
  Ref<Collider> StopperCollider;
  Ref<Object> FreeWheel;
  Ref<Object> PremiumWheel;
  Ref<StopperTrigger> StopperComponent;
  float SpinDuration = 7;
  std::vector<Ref<MeshRenderer>> FreePrizeImages;
  std::vector<Ref<WorldLabel>> FreePrizeLabels;
  std::vector<Ref<MeshRenderer>> PremiumPrizeImages;
  std::vector<Ref<WorldLabel>> PremiumPrizeLabels;
  Ref<AudioSource> SpinSource;
  Ref<AudioSource> ExtraSource;
  std::shared_ptr<AudioClip> SpinIntro;
  std::shared_ptr<AudioClip> SpinStartNormal;
  std::shared_ptr<AudioClip> SpinStartPremium;
  std::shared_ptr<AudioClip> SpinLoop;
  std::shared_ptr<AudioClip> SpinSlowdown;
  std::shared_ptr<AudioClip> SpinPrize;
  std::shared_ptr<AudioClip> SpinRotateToPremium;

  std::optional<std::vector<DynamicPrize>> freePrizes;
  std::optional<std::vector<DynamicPrize>> premiumPrizes;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textureReferences;
  bool isSpinPremium = false;
  bool isPhysicsAudioEnabled = false;
  Ref<Object> spinningWheel;

 private:
  void Awake() override;
  void OnWheelStop();
  void StopperPhysicsOff();
  void FillFace(const std::optional<std::vector<DynamicPrize>>& prizes,
                const std::vector<Ref<MeshRenderer>>& images,
                const std::vector<Ref<WorldLabel>>& labels);
  void MoveCamera(Vec3 position, Vec3 rotation, float seconds, float delay);
  const std::optional<std::vector<DynamicPrize>>& SpunList() const {
    return isSpinPremium ? premiumPrizes : freePrizes;
  }

  SpinComplete onWheelSpinComplete;
  Tween lightTweener;
  float _parentYaw = 0;
  int _drawnIndex = -1;
};

}  // namespace PrizeWheel
