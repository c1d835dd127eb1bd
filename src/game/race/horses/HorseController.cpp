/*
 * Drives one race horse, the player's or a computer's, from set-up to celebration. SetupHorse
 * turns the horse's attributes into speed, acceleration and stamina and places it before its gate;
 * WalkToGate and SnapIntoGate bring it in, and HorseRun switches the physics on. From then on a
 * physics step picks the waypoint, updates speed and stamina, then moves and turns the body, while
 * Update matches the gallop clip to the speed. Whips spend stamina for speed and time their
 * animation by the listeners' static events. _isActive gates the physics, and _isDecaying marks
 * that top speed has been reached.
 */
#include "game/race/horses/HorseController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Tweens.h"
#include "game/data/career/Mission.h"
#include "game/data/horses/Horse.h"
#include "game/data/horses/PremiumHorseManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/UIUtils.h"
#include "game/foundation/core/WDUtils.h"
#include "game/online/awards/AwardItemManager.h"
#include "game/race/Tunables.h"
#include "game/race/horses/HorseAnimListener.h"
#include "game/race/horses/SlingshotAI.h"
#include "game/race/screens/SpeedBar.h"
#include "game/race/screens/StaminaBar.h"
#include "game/race/track/GateManager.h"
#include "game/race/track/LaneManager.h"
#include "game/race/tutorial/FTUEManager.h"
#include "game/stable/dressing/HorseTextureHelper.h"

COMPONENT(HorseController) {
  FIELDS(HorseTransform, _animation);
  OPTIONAL_FIELDS(nose, TextureHelper, HelperContainer, Confetti, UserIndicator, BlanketAnimHelper);
  FIELDS(IS_USER_HORSE, HORSE_NAME, laneNumber, _physics_cur_speed, _physics_top_speed,
         _physics_top_speed_decay, _physics_acceleration, _physics_cur_finish, _physics_finish_drip,
         _physics_whip_speed_boost, _physics_whip_finish_drop, _physics_whip_finish_drop_additive,
         _physics_extra_finish);
  // CallLater finds QueuedParticleEnable by its name, so a rename must reach this list and the
  // call.
  HANDLERS(WalkToGate, SnapIntoGateWithGateCloseSound, HorseIdle, HorseRun, Gallop, HorseDone,
           PausePhysics, ResumePhysics, HorseWhip, QueuedWhip, QueuedRun, QueuedParticleEnable,
           CpuListenForUserWhipComplete, DoPostRaceCelebration, ShowConfetti);
}

namespace {

// A full race is four times as long, so everything that wears a horse down goes at a quarter.
constexpr float FULL_RACE_FACTOR = 0.25f;
// In a full race the player's whip cost grows at a sixth of its usual rate, the computer horses'
// at a quarter.
constexpr float USER_FULL_RACE_COST_GROWTH_DIVISOR = 6;
constexpr float GOLDEN_TACK_BONUS = 1.1f;

constexpr float WALK_SECONDS = 4;
constexpr float WALK_JITTER = 1.5f;
constexpr float GALLOP_FADE = 0.5f;
constexpr float WHIP_FADE = 0.1f;
constexpr float IDLE_FADE = 0.3f;
constexpr float CELEBRATE_SPEED = 0.6f;
constexpr int WHIP_BOOST_FRAMES = 90;
constexpr float AI_WHIP_MIN_WAIT = 1.5f;
constexpr float AI_WHIP_MAX_WAIT = 5;
constexpr int AI_WHIP_THRESHOLD = 25;
constexpr float CPU_FOLLOW_MAX_DELAY = 1.5f;
constexpr float CPU_FOLLOW_MIN_DELAY = 1;
constexpr float TURN_RATE = 2;
constexpr float FINAL_TURN_BASE_CAP = 4;
constexpr float FINAL_TURN_BOOST_BASE = 1.6f;
constexpr float FINAL_TURN_BOOST_PER_TIER = 0.05f;
constexpr float INDICATOR_PUNCH = 0.1f;
constexpr float PARTICLE_DELAY_PER_NUMBER = 0.1f;
constexpr float LEANING_RECOVERY = 2;
// Below this distance a direction is not worked out, since dividing by a length near zero gives no
// usable one.
constexpr float STILL = 0.00001f;

constexpr std::string_view IDLE = "idle";
constexpr std::string_view TROT = "trot";
constexpr std::string_view GALLOP = "gallop";
constexpr std::string_view GALLOP_WHIP = "gallop_whip";
constexpr std::string_view CELEBRATE = "gallop_celebrate";

Mission* ActiveMission() {
  return UserDataManager::Instance ? UserDataManager::Instance->activeMission.get() : nullptr;
}

bool IsReverse() {
  const Mission* mission = ActiveMission();
  return mission && mission->IsReverse();
}

std::string ParticlesFor(const Mission* mission) {
  // Rain is tested first, so a rainy race on grass gets the rain particles.
  if (mission && mission->weather == RaceType::RaceWeather::RAINY)
    return "Prefabs/HorseRainParticles";
  if (mission && mission->surface == RaceType::Surface::GRASS) return "Prefabs/HorseGrassParticles";
  return "Prefabs/HorseParticles";
}

bool HasClip(const Animator& animator, std::string_view clip) {
  // A clip that is not there shows itself as an exception from Clip; turning that into false lets
  // callers skip an animation the model lacks.
  try {
    animator.Clip(clip);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The local rotation under which the object faces as `world` says.
Quat ToLocalRotation(const Object& object, Quat world) {
  const Ref<Object> parent = object.Parent();
  // A world rotation is the parent's times the local one, so the parent's inverse takes it back
  // out.
  return parent ? glm::inverse(parent->Rotation()) * world : world;
}

}  // namespace

void HorseController::Awake() {
  if (!HorseTransform) return;
  // Made in Awake so that Start can already switch them off.
  if (const Ref<Object> particles = Prefab::Load(ParticlesFor(ActiveMission()))) {
    _horseParticles = Instantiate(particles, HorseTransform);
    _horseParticles->SetLocalScale(1);
    _horseParticles->SetLocalPosition(Vec3(0));
  }
}

void HorseController::Start() {
  // The nose is enabled by HorseRun and disabled again by HorseDone.
  if (nose) nose->SetEnabled(false);
  SetParticlesActive(false);
  if (Confetti) Confetti->SetActive(false);
  if (UserIndicator) UserIndicator->SetActive(false);
}

bool HorseController::IsFullRace() const {
  const Mission* mission = ActiveMission();
  return mission && mission->length == RaceType::RaceLength::FULL;
}

Wendrel::Utils::Event& HorseController::RunLoopEvent() const {
  // Subscribing and unsubscribing both go through this choice, so IS_USER_HORSE must not change
  // while a handler is attached.
  return IS_USER_HORSE ? UserHorseAnimListener::OnRunLoop : CPUHorseAnimListener::OnRunLoop;
}

Wendrel::Utils::Event& HorseController::WhipCompleteEvent() const {
  return IS_USER_HORSE ? UserHorseAnimListener::OnWhipComplete
                       : CPUHorseAnimListener::OnWhipComplete;
}

// Set-up

void HorseController::SetupHorse(std::shared_ptr<Horse> horse, int laneNum, bool isUserHorse,
                                 bool isPremiumHorse) {
  // The horse must not be null, as it is read at once. IS_USER_HORSE has to be set before the
  // stamina, the full race factors and the textures, which all depend on it.
  _horse = std::move(horse);
  IS_USER_HORSE = isUserHorse;
  HORSE_NAME = _horse->name();
  _physics_top_speed = WDUtils::MapRange(_horse->attr1(), Tunables::ATTR1_MIN, Tunables::ATTR1_MAX,
                                         Tunables::HORSE_PHYSICS_MIN_TOPSPEED,
                                         Tunables::HORSE_PHYSICS_MAX_TOPSPEED, false);
  _physics_acceleration = WDUtils::MapRange(_horse->attr2(), Tunables::ATTR2_MIN,
                                            Tunables::ATTR2_MAX, Tunables::HORSE_PHYSICS_MIN_ACCEL,
                                            Tunables::HORSE_PHYSICS_MAX_ACCEL, false);
  // Stamina is measured on the top speed's scale, so this must follow the top speed's calculation
  // and come before anything else uses it.
  _physics_cur_finish = GetStamina();

  // These factors change the fields in place, so set-up is meant to run once for a horse object. A
  // whip drop of 4, for example, becomes 1 in a full race.
  if (IsFullRace()) {
    _physics_top_speed_decay *= FULL_RACE_FACTOR;
    _physics_whip_speed_boost *= FULL_RACE_FACTOR;
    _physics_whip_finish_drop *= FULL_RACE_FACTOR;
    if (IS_USER_HORSE) {
      _physics_whip_finish_drop_additive /= USER_FULL_RACE_COST_GROWTH_DIVISOR;
    } else {
      _physics_whip_finish_drop_additive *= FULL_RACE_FACTOR;
    }
  }

  DressHorse(isPremiumHorse);

  laneNumber = laneNum;
  if (!LaneManager::Instance) {
    Logger::Error(fmt::format(
        "Failed to find LaneManager.Instance for some lame ass reason. Setting up {} in lane {}",
        HORSE_NAME, laneNum));
    return;
  }
  LaneManager::Instance->SetHorseToLaneNumber(laneNumber, HorseTransform);
  _waypoints.clear();
  if (const auto* transforms = LaneManager::Instance->GetLaneTransformsFromLaneNumber(laneNumber)) {
    _waypoints = *transforms;
  }
  _waypointIdx = 0;
  // Leading empty slots are skipped, so the first target is a real waypoint. If there is none, the
  // list is cleared, and StepWaypoints and StepMovement then have nothing to follow.
  while (_waypointIdx < static_cast<int>(_waypoints.size()) && !_waypoints[_waypointIdx]) {
    ++_waypointIdx;
  }
  if (_waypointIdx >= static_cast<int>(_waypoints.size())) {
    Logger::Info("can't get waypoints");
    _waypoints.clear();
    _waypointIdx = 0;
    return;
  }
  _curwaypoint = _waypoints[_waypointIdx];
  _laneScale = LaneManager::Instance->GetLaneScale(laneNumber, _waypointIdx);
  GetObject().SetPosition(_curwaypoint->Position());
  Vec3 local = GetObject().LocalPosition();
  // The horse stands off from its first waypoint along local z, which leaves it the stretch that
  // WalkToGate covers.
  local.z += PRE_GATE_OFFSET;
  GetObject().SetLocalPosition(local);
}

void HorseController::DressHorse(bool isPremiumHorse) {
  if (!TextureHelper) {
    Logger::Warning("Didn't set any horse textures, because HorseTextureHelper on " +
                    GetObject().Name() + " is null");
    return;
  }
  const bool reverse = IsReverse();
  if (IS_USER_HORSE) {
    TextureHelper->SetUserHorseTextures(_horse, reverse);
    return;
  }
  const Mission* mission = ActiveMission();
  const std::string type = mission ? mission->type : std::string();
  // These race types draw on all textures, which also rules out the premium pick.
  const bool useAll = type == "championship" || type == "onlinestakes" || type == "seasonal";
  const bool usePremium = !useAll && isPremiumHorse;
  const std::string coat = TextureHelper->SetTextures(_horse->number(), true, _horse->jockeycolor(),
                                                      false, useAll, usePremium, reverse);
  // The horse wears whatever the helper chose, even nothing; a premium pick is a hybrid whatever
  // its coat.
  _horse->SetHorsecolor(coat);
  _horse->HandleUpdate(false);
  if (!usePremium) return;
  _horse->SetBreed("hybrid");
  _horse->HandleUpdate(false);
  // No coat is no coat to unlock.
  if (coat.empty() || !UserDataManager::Instance || !UserDataManager::Instance->userData) return;
  User& user = *UserDataManager::Instance->userData;
  const auto& unlocked = user.unlockedHorseTextures();
  // A coat is unlocked once; a horse whose coat the player already has stops here and leaves
  // MyPremiumHorse alone.
  if (std::find(unlocked.begin(), unlocked.end(), coat) != unlocked.end()) return;
  user.AddUnlockedHorseTexture(coat);
  const auto active = UserHorseManager::GetActiveHorse();
  // The premium horse is looked up only if the player's active horse does not already wear this
  // coat.
  if ((!active || active->horsecolor() != coat) && PremiumHorseManager::Instance) {
    MyPremiumHorse = PremiumHorseManager::Instance->GetPremiumHorseFromId(coat);
  }
}

float HorseController::GetStamina() const {
  if (IS_USER_HORSE && AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_SADDLE)) {
    // With the golden saddle, a top speed of 20 gives a stamina of 22.
    const float stamina = _physics_top_speed * GOLDEN_TACK_BONUS;
    Logger::Info(fmt::format("MODIFIED STAMINA! {}", stamina));
    return stamina;
  }
  return _physics_top_speed;
}

// The walk into the gate

void HorseController::WalkToGate() {
  if (IS_USER_HORSE && AudioManager::instance) AudioManager::instance->PlayTrot();
  const Vec3 from = GetObject().LocalPosition();
  // Only z takes the horse forward; x keeps its place in the lane and y settles to 0.
  const Vec3 to{from.x, 0, GATE_Z_POS};
  // The walk lasts between 2.5 and 5.5 seconds, so the horses do not arrive together.
  const float seconds = WALK_SECONDS + Random::Range(-WALK_JITTER, WALK_JITTER);
  if (_animation && HasClip(*_animation, TROT)) {
    // The trot keeps step with the walk, whatever its length.
    const AnimationClip& trot = _animation->Clip(TROT);
    const float stride = trot.stride * _animation->GetObject().WorldScale().z;
    const float walkSpeed = glm::length(to - from) / seconds;
    // At 2.5 units a second, a clip of 1 second that covers 2 units plays at 1.25 times its speed,
    // which keeps the feet from sliding.
    if (stride > 0) _animation->SetSpeed(TROT, walkSpeed * trot.length / stride);
    _animation->CrossFade(TROT);
  }
  _isGalloping = false;
  _preRaceTween = Tweens::MoveLocal(GetObject(), to, seconds)
                      .SetEase(Ease::Linear)
                      .OnComplete(this, &HorseController::SnapIntoGateWithGateCloseSound);
}

void HorseController::SnapIntoGate(bool playSound) {
  // Killed first, so that a snap in the middle of the walk is not undone by the tween's next step.
  _preRaceTween.Kill();
  if (IS_USER_HORSE && AudioManager::instance) AudioManager::instance->StopTrot();
  if (GateManager::Instance) GateManager::Instance->ShutGateAtLaneNumber(laneNumber);
  const Vec3 local = GetObject().LocalPosition();
  GetObject().SetLocalPosition({local.x, 0, GATE_Z_POS});
  HorseIdle();
  const Mission* mission = ActiveMission();
  if (playSound && mission && mission->type == "onlinestakes" && AudioManager::instance) {
    AudioManager::instance->PlayGateClose();
  }
}

// Animation and physics switches

void HorseController::HorseIdle() {
  if (_animation && HasClip(*_animation, IDLE)) _animation->CrossFade(IDLE, IDLE_FADE);
  _isGalloping = false;
  SetParticlesActive(false);
  // This also stops the physics, so the horse stays in the gate until HorseRun.
  _isActive = false;
}

void HorseController::HorseRun() {
  if (nose) nose->SetEnabled(true);
  _isActive = true;
  Gallop();
  const int number = _horse ? _horse->number() : laneNumber;
  // Horse number 4 gets its particles 0.4 seconds after the start, so they do not all switch on in
  // one frame.
  CallLater(static_cast<float>(number) * PARTICLE_DELAY_PER_NUMBER, "QueuedParticleEnable");
  if (!IsFullRace()) {
    // In a sprint the computer horses whip at their own random times. The routine ends by itself
    // for the player's horse, so it can be started for both.
    StartRoutine(AiWhipCheck());
  } else if (!IS_USER_HORSE) {
    if (const Ref<SlingshotAI> pacing = GetObject().Get<SlingshotAI>()) pacing->Activate();
    // In a full race they answer the player's whip instead; HorseDone and OnDestroy remove this
    // subscription.
    UserHorseAnimListener::OnWhipComplete.Subscribe(this,
                                                    &HorseController::CpuListenForUserWhipComplete);
  }
  if (IS_USER_HORSE && UserIndicator) {
    UserIndicator->SetActive(true);
    if (UserIndicator->ChildCount() > 0) {
      UIUtils::PunchScale(UserIndicator->Child(0), Vec3(INDICATOR_PUNCH), UIUtils::PunchTime);
    }
  }
}

void HorseController::Gallop() {
  _isGalloping = true;
  if (!_animation || !HasClip(*_animation, GALLOP)) return;
  // Each horse strikes off on its own foot; the clip's pace then follows its speed.
  const float clipSpeed = GallopClipSpeed(_physics_cur_speed * _laneScale);
  _animation->SetSpeed(GALLOP, clipSpeed);
  if (HasClip(*_animation, GALLOP_WHIP)) _animation->SetSpeed(GALLOP_WHIP, clipSpeed);
  // A gallop already under way keeps its place in the clip, since a new random time would make the
  // legs jump.
  if (!_animation->IsPlaying(GALLOP)) {
    _animation->SetTime(GALLOP, Random::Range(0.f, _animation->Clip(GALLOP).length));
  }
  _animation->CrossFade(GALLOP, GALLOP_FADE);
}

float HorseController::GallopClipSpeed(float speed) const {
  if (!_animation || !HasClip(*_animation, GALLOP)) return 1;
  const AnimationClip& clip = _animation->Clip(GALLOP);
  const float stride = clip.stride * _animation->GetObject().WorldScale().z;
  if (stride <= 0 || clip.length <= 0) return 1;
  // At speed 15, a clip of 0.5 seconds that covers 5 units plays at 1.5 times its speed. A
  // negative speed counts as 0, so the clip does not run backwards.
  return std::max(speed, 0.f) * clip.length / stride;
}

void HorseController::HorseDone() {
  if (nose) nose->SetEnabled(false);
  // Locks the lean from here on. _isActive stays as it is, so the horse runs on past the line, at
  // 90 percent of its speed: 20 becomes 18.
  _isRaceComplete = true;
  if (UserIndicator) UserIndicator->SetActive(false);
  if (IsFullRace() && !IS_USER_HORSE) {
    UserHorseAnimListener::OnWhipComplete.Unsubscribe(
        this, &HorseController::CpuListenForUserWhipComplete);
  }
  _physics_cur_speed *= 0.9f;
}

void HorseController::PausePhysics() {
  // Remembers whether the horse was running, so that ResumePhysics does not set off one still
  // waiting in its gate. Each pause needs its resume before the next, because a second one would
  // store false.
  _wasActive = _isActive;
  _isActive = false;
}

void HorseController::ResumePhysics() {
  if (_wasActive) _isActive = true;
}

void HorseController::QueuedParticleEnable() { SetParticlesActive(true); }

void HorseController::SetParticlesActive(bool active) {
  if (_horseParticles) _horseParticles->SetActive(active);
}

// The physics

void HorseController::FixedUpdate() {
  if (!_isActive) return;
  const float step = Time::FixedDelta();
  // The order matters: the movement below uses the waypoint and speed settled in this same step.
  StepWaypoints();
  _elapsed += step;
  StepSpeed(step);
  StepMovement(step);
  // Both bars show a share of the top speed, so it must not be 0. With the golden saddle the
  // stamina bar is given 1.1 at the start.
  if (IS_USER_HORSE && _physics_top_speed > 0) {
    if (SpeedBar::Instance) SpeedBar::Instance->SetSpeed(_physics_cur_speed / _physics_top_speed);
    if (StaminaBar::Instance) {
      StaminaBar::Instance->SetStamina(_physics_cur_finish / _physics_top_speed);
    }
  }
}

void HorseController::StepWaypoints() {
  if (_waypoints.empty() || !_curwaypoint) return;
  const Object& body = HorseTransform ? *HorseTransform : GetObject();
  if (glm::distance(body.Position(), _curwaypoint->Position()) >= WAYPOINT_REACHED) return;
  const int count = static_cast<int>(_waypoints.size());
  // Empty slots are passed over.
  for (int tries = 0; tries < count; ++tries) {
    // The index wraps round at the end of the list. After a full round it is back at the current
    // slot, which holds a waypoint, so the target is not lost.
    _waypointIdx = (_waypointIdx + 1) % count;
    if (_waypoints[_waypointIdx]) break;
  }
  _curwaypoint = _waypoints[_waypointIdx];
  // Of 40 waypoints, reaching index 10 gives 0.25; the wrap to index 0 takes the progress back to
  // 0.
  _curRaceProgressPct = static_cast<float>(_waypointIdx) / static_cast<float>(count);
  _laneScale =
      LaneManager::Instance ? LaneManager::Instance->GetLaneScale(laneNumber, _waypointIdx) : 1;
}

void HorseController::StepSpeed(float /*step*/) {
  const float cap = _physics_top_speed + _physics_extra_finish;
  // The horse gains its acceleration once a step until it meets the cap, then switches to decay
  // for the rest of the race. After that, only whips add speed.
  if (!_isDecaying) {
    if (_physics_cur_speed < cap) {
      _physics_cur_speed += _physics_acceleration;
    } else {
      _physics_cur_speed = cap;
      _isDecaying = true;
    }
  } else {
    // The inner bound keeps a tired horse moving at MIN_SPEED or more, and the outer one trims
    // whatever the whips added above the cap.
    _physics_cur_speed =
        std::min(std::max(_physics_cur_speed - _physics_top_speed_decay, MIN_SPEED), cap);
    if (_isLeaning) {
      // Leaning through a turn gives stamina back at twice the speed's decay: a decay of 0.02
      // returns 0.04 a step.
      _physics_cur_finish =
          std::clamp(_physics_cur_finish + LEANING_RECOVERY * _physics_top_speed_decay, 0.f, cap);
    }
  }
  if (_physics_cur_finish > 0) {
    // The drip is a share of what is left, so its effect shrinks with the stamina: at -0.01, 20
    // goes to 19.8 but 10 only to 9.9.
    _physics_cur_finish += _physics_cur_finish * _physics_finish_drip;
  } else {
    // A whip can take the stamina below 0; it is brought back here at the next step.
    _physics_cur_finish = 0;
  }
}

void HorseController::StepMovement(float step) {
  if (!_curwaypoint) return;
  const Vec3 toWaypoint = _curwaypoint->Position() - GetObject().Position();
  const float length = glm::length(toWaypoint);
  _moveDir = length > STILL ? toWaypoint / length : Vec3(0);
  // The speed is the pace along the middle of the track; an outer lane's turn is run a little
  // faster over the ground, an inner one's a little slower.
  _moveVec = _moveDir * _physics_cur_speed * _laneScale * step;
  // At speed 20 with a lane scale of 1.05, a step of 0.02 seconds moves the horse 0.42 units.
  GetObject().SetPosition(GetObject().Position() + _moveVec);
  if (length <= STILL) return;
  // Each step closes part of the remaining turn, 4 percent for a step of 0.02 seconds, so the
  // horse swings round smoothly instead of snapping to each waypoint's direction.
  const float ease = Clamp01(TURN_RATE * step);
  if (HelperContainer) {
    // This container faces against the direction of travel.
    _lookRotation = ToLocalRotation(*HelperContainer, LookRotation(-_moveDir));
    HelperContainer->SetLocalRotation(
        glm::slerp(HelperContainer->LocalRotation(), _lookRotation, ease));
  }
  if (HorseTransform) {
    // The lean is a roll about the horse's own forward axis, so it is applied after the heading.
    normalizedLookQuat =
        ToLocalRotation(*HorseTransform, LookRotation(_moveDir) * FromEuler({0, 0, zRotation}));
    HorseTransform->SetLocalRotation(
        glm::slerp(HorseTransform->LocalRotation(), normalizedLookQuat, ease));
  }
}

void HorseController::Update() {
  if (!_animation || !_isGalloping) return;
  // The hooves keep to the ground: the stride follows the speed.
  const float clipSpeed = GallopClipSpeed(_isActive ? _physics_cur_speed * _laneScale : 0);
  if (HasClip(*_animation, GALLOP)) _animation->SetSpeed(GALLOP, clipSpeed);
  if (HasClip(*_animation, GALLOP_WHIP)) _animation->SetSpeed(GALLOP_WHIP, clipSpeed);
}

// Turns and the start grade

void HorseController::SetHorseLeaning(bool shouldLean, bool isFinalTurn) {
  if (_isRaceComplete) return;
  // Only a change of lean does anything, so repeated calls with the same value are harmless to the
  // bonus below.
  if (shouldLean && !_isLeaning) {
    zRotation = LEAN_DEGREES;
    _isLeaning = true;
  } else if (!shouldLean && _isLeaning) {
    zRotation = 0;
    _isLeaning = false;
    // The bonus comes as the horse straightens out of the final turn, so it must have been
    // leaning. For tier 3 the cap rises by 7 and the whip boost grows by 1.6 + 0.15 = 1.75 times.
    if (IS_USER_HORSE && isFinalTurn && _horse) {
      const auto tier = static_cast<float>(_horse->tier());
      _physics_extra_finish = tier + FINAL_TURN_BASE_CAP;
      _physics_whip_speed_boost *= FINAL_TURN_BOOST_BASE + FINAL_TURN_BOOST_PER_TIER * tier;
    }
  }
}

void HorseController::SetAccelerationMod(float startMeterMod) {
  // Scales the value SetupHorse worked out, so it must come after it. A mod of 1.2 with the golden
  // reins gives 1.32 times the acceleration.
  _physics_acceleration *= startMeterMod;
  if (IS_USER_HORSE && AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_REINS)) {
    _physics_acceleration *= GOLDEN_TACK_BONUS;
    Logger::Info(fmt::format("MODIFIED ACCEL! {}", _physics_acceleration));
  }
}

// Whips

void HorseController::UserHorseWhip(float pctEfficient) {
  // The efficiency scales only the boost; the stamina cost is the same for a poor whip as for a
  // good one.
  StartRoutine(DelayedHorseWhip(GetWhipBoostAmount(pctEfficient), 0));
}

void HorseController::HorseWhip() { StartRoutine(DelayedHorseWhip(1, 0)); }

float HorseController::GetWhipBoostAmount(float origEfficiency) const {
  if (IS_USER_HORSE && AwardItemManager::IsAwardItemEquipped(AwardItem::GOLDEN_WHIP)) {
    const float efficiency = origEfficiency * GOLDEN_TACK_BONUS;
    Logger::Info(fmt::format("MODIFIED WHIP! {}", efficiency));
    return efficiency;
  }
  return origEfficiency;
}

Routine HorseController::DelayedHorseWhip(float pctEfficient, float delay) {
  if (delay > 0) co_await Seconds(delay);
  // Until the horse has first reached its cap, a whip costs nothing and does nothing.
  if (!_isDecaying) co_return;
  _physics_cur_finish -= _physics_whip_finish_drop;
  // Each whip that leaves stamina makes the next one dearer. From 10, with a drop of 4 growing by
  // 1, the first leaves 6 and the second 1; the third costs 6, empties the pool and gives no
  // boost, though the animation still plays.
  if (_physics_cur_finish > 0) {
    StartRoutine(DoWhipBoost(_physics_whip_speed_boost * pctEfficient));
    _physics_whip_finish_drop += _physics_whip_finish_drop_additive;
  }
  // The whip clip waits for the end of a gallop loop. Computer horses share this event, so another
  // one's loop can set it off.
  RunLoopEvent().Subscribe(this, &HorseController::QueuedWhip);
}

Routine HorseController::DoWhipBoost(float boostAmt) {
  // A boost of 9 adds 0.1 a frame for 90 frames, and the rest is dropped once the top speed is
  // reached.
  const float part = boostAmt / WHIP_BOOST_FRAMES;
  for (int added = 0; added < WHIP_BOOST_FRAMES; ++added) {
    _physics_cur_speed += part;
    if (_physics_cur_speed >= _physics_top_speed) co_return;
    co_await EndOfFrame();
  }
}

Routine HorseController::AiWhipCheck() {
  if (IS_USER_HORSE || !FTUEManager::IsWhipButtonActive() || IsFullRace()) co_return;
  while (true) {
    co_await Seconds(Random::Range(AI_WHIP_MIN_WAIT, AI_WHIP_MAX_WAIT));
    // Draws of 26 and up pass, about three in four. A paused horse skips its turn but the loop
    // goes on.
    if (_isActive && _isDecaying && Random::Range(0, 100) > AI_WHIP_THRESHOLD) {
      StartRoutine(DelayedHorseWhip(1, 0));
    }
  }
}

void HorseController::QueuedWhip() {
  // Removed at once, because the event comes round with every loop and this should act on one
  // only.
  RunLoopEvent().Unsubscribe(this, &HorseController::QueuedWhip);
  if (!_animation || !HasClip(*_animation, GALLOP_WHIP)) return;
  _animation->CrossFade(GALLOP_WHIP, WHIP_FADE);
  // The gallop comes back when the listener reports the burst complete, so this is attached only
  // if the whip clip really plays.
  WhipCompleteEvent().Subscribe(this, &HorseController::QueuedRun);
}

void HorseController::QueuedRun() {
  WhipCompleteEvent().Unsubscribe(this, &HorseController::QueuedRun);
  if (_animation && HasClip(*_animation, GALLOP)) _animation->CrossFade(GALLOP, WHIP_FADE);
}

void HorseController::CpuListenForUserWhipComplete() {
  if (IS_USER_HORSE || !_isActive) return;
  const float delay = Random::Range(0.f, CPU_FOLLOW_MAX_DELAY);
  // A delay is drawn from 0 to 1.5 seconds and used only above 1, so a computer horse answers
  // about one in three of the player's whip bursts.
  if (delay > CPU_FOLLOW_MIN_DELAY) StartRoutine(DelayedHorseWhip(1, delay));
}

// After the race

void HorseController::DoPostRaceCelebration() {
  if (!IS_USER_HORSE || !GetObject().IsActiveInHierarchy()) return;
  if (UserIndicator) UserIndicator->SetActive(false);
  const Mission* mission = ActiveMission();
  if (mission && (mission->type == "major" || mission->type == "championship")) ShowConfetti();
  if (_animation && HasClip(*_animation, CELEBRATE)) {
    // Stops Update from adjusting the gallop clips while the celebration plays.
    _isGalloping = false;
    float speed = CELEBRATE_SPEED;
    // Still running on: the celebration's bounds follow the ground as the gallop's do.
    const AnimationClip& clip = _animation->Clip(CELEBRATE);
    const float stride = clip.stride * _animation->GetObject().WorldScale().z;
    if (_isActive && _physics_cur_speed > 0 && stride > 0) {
      speed = _physics_cur_speed * clip.length / stride;
    }
    _animation->SetSpeed(CELEBRATE, speed);
    _animation->Play(CELEBRATE);
  }
  SetParticlesActive(false);
  // Straightens a horse still leaning without going through SetHorseLeaning, so no final turn
  // bonus is given here.
  if (!_isRaceComplete && _isLeaning) {
    zRotation = 0;
    _isLeaning = false;
  }
}

void HorseController::ShowConfetti() {
  if (Confetti) Confetti->SetActive(true);
}

void HorseController::OnDestroy() {
  // The events are static and outlive the horse, so a handler left behind would be called on a
  // destroyed object.
  RunLoopEvent().Unsubscribe(this);
  WhipCompleteEvent().Unsubscribe(this);
  if (!IS_USER_HORSE) UserHorseAnimListener::OnWhipComplete.Unsubscribe(this);
}
