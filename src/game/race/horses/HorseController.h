// One horse of a race: turns a Horse's attributes into running along its lane, with its stamina
// reserve, whips, leaning in the turns, the walk into the gate and the celebration after. The field
// drives the six of them together; the player's whips come from the race screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/foundation/core/WDEvent.h"

class Horse;
class HorseTextureHelper;
struct PremiumHorse;

class HorseController : public Component {
 public:
  static void Describe(Schema<HorseController>& schema);

  // The local z of the gate line.
  static constexpr float GATE_Z_POS = 360;
  // Where a horse waits behind its gate before it walks in.
  static constexpr float PRE_GATE_OFFSET = 20;
  // Close enough to a waypoint to head for the next.
  static constexpr float WAYPOINT_REACHED = 2.0f;
  // A physics step never lets a decaying horse drop below this.
  static constexpr float MIN_SPEED = 5;
  static constexpr float LEAN_DEGREES = 20;

  // The object of the player's horse in the race scene carries this name.
  static constexpr std::string_view USER_HORSE_OBJECT = "UserHorseContainer";

  void SetupHorse(std::shared_ptr<Horse> horse, int laneNum, bool isUserHorse, bool isPremiumHorse);
  // The starting reserve: the top speed, more with the golden saddle.
  float GetStamina() const;

  // The walk into the gate.
  void WalkToGate();
  void SnapIntoGate(bool playSound);
  void SnapIntoGateWithGateCloseSound() { SnapIntoGate(true); }

  void HorseIdle();
  void HorseRun();
  void Gallop();
  void HorseDone();

  void PausePhysics();
  void ResumePhysics();

  void UserHorseWhip(float pctEfficient);
  void HorseWhip();
  float GetWhipBoostAmount(float origEfficiency) const;
  Routine DelayedHorseWhip(float pctEfficient, float delay);
  Routine DoWhipBoost(float boostAmt);
  Routine AiWhipCheck();

  void QueuedWhip();
  void QueuedRun();
  void QueuedParticleEnable();
  void CpuListenForUserWhipComplete();

  // The start grade's multiplier.
  void SetAccelerationMod(float startMeterMod);
  void SetHorseLeaning(bool shouldLean, bool isFinalTurn);

  void DoPostRaceCelebration();
  void ShowConfetti();

  const std::shared_ptr<Horse>& GetHorse() const { return _horse; }
  float GetRaceProgress() const { return _curRaceProgressPct; }
  bool IsHorseLeaning() const { return _isLeaning; }
  // Horses keep their lanes: two that touch stay where they are.
  void ChangeLane(int /*lane*/) {}

  // For the pacing, the race screen and the cameras.
  float CurrentSpeed() const { return _physics_cur_speed; }
  void SetCurrentSpeed(float speed) { _physics_cur_speed = speed; }
  float TopSpeed() const { return _physics_top_speed; }
  float Reserve() const { return _physics_cur_finish; }
  bool IsActive() const { return _isActive; }
  bool IsDecaying() const { return _isDecaying; }
  bool IsRaceComplete() const { return _isRaceComplete; }
  float Elapsed() const { return _elapsed; }
  int WaypointIndex() const { return _waypointIdx; }
  // The gallop's clip speed at which the hooves keep to the ground at this speed.
  float GallopClipSpeed(float speed) const;

  // Scene settings and references.
  bool IS_USER_HORSE = false;
  std::string HORSE_NAME = "Horse Name";
  Ref<Collider> nose;
  int laneNumber = 0;
  float _physics_cur_speed = 0;
  // What the lane's stretch to the next waypoint asks of the pace over the ground.
  float _laneScale = 1;
  float _physics_top_speed = 40;
  float _physics_top_speed_decay = 0.008f;
  float _physics_acceleration = 0.375f;
  float _physics_cur_finish = 1;
  float _physics_finish_drip = 0;
  float _physics_whip_speed_boost = 2.5f;
  float _physics_whip_finish_drop = 2.5f;
  float _physics_whip_finish_drop_additive = 0.95f;
  float _physics_extra_finish = 0;
  Ref<Object> HorseTransform;
  Ref<Animator> _animation;
  Ref<HorseTextureHelper> TextureHelper;
  Ref<Object> HelperContainer;
  Ref<Object> Confetti;
  Ref<Object> UserIndicator;
  Ref<Object> BlanketAnimHelper;

  // The coat of a computer horse that was new to the player.
  std::shared_ptr<PremiumHorse> MyPremiumHorse;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

  void StepWaypoints();
  void StepSpeed(float step);
  void StepMovement(float step);
  void SetParticlesActive(bool active);
  void DressHorse(bool isPremiumHorse);
  bool IsFullRace() const;
  Wendrel::Utils::Event& RunLoopEvent() const;
  Wendrel::Utils::Event& WhipCompleteEvent() const;

  std::shared_ptr<Horse> _horse;
  Ref<Object> _horseParticles;
  float _elapsed = 0;
  bool _isDecaying = false;
  bool _isActive = false;
  bool _isLeaning = false;
  bool _isRaceComplete = false;
  bool _isGalloping = false;
  Tween _preRaceTween;
  std::vector<Ref<Object>> _waypoints;
  Ref<Object> _curwaypoint;
  int _waypointIdx = 0;
  Vec3 _moveDir{0};
  Vec3 _moveVec{0};
  Quat _lookRotation{1, 0, 0, 0};
  Quat normalizedLookQuat{1, 0, 0, 0};
  float zRotation = 0;
  float _curRaceProgressPct = 0;
  bool _wasActive = false;
  float _gallopSpeedJitter = 1;
};
