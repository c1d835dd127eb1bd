// The race's tuning constants.
#pragma once

namespace Tunables {

// Off, no sound effect plays, whatever the player has chosen.
inline constexpr bool USE_AUDIO = true;
inline constexpr float STALLORY_TIME = 1;

// What the attributes give, from the least attribute to the most.
inline constexpr float HORSE_PHYSICS_MAX_TOPSPEED = 50;
inline constexpr float HORSE_PHYSICS_MIN_TOPSPEED = 30;
inline constexpr float HORSE_PHYSICS_MAX_ACCEL = 0.5f;
inline constexpr float HORSE_PHYSICS_MIN_ACCEL = 0.25f;
inline constexpr float HORSE_PHYSICS_MAX_SPEED_DECAY = 0.001f;
inline constexpr float HORSE_PHYSICS_MIN_SPEED_DECAY = 0.001f;
inline constexpr float HORSE_PHYSICS_MAX_WHIP_DROP = 0.1f;
inline constexpr float HORSE_PHYSICS_MIN_WHIP_DROP = 0.01f;
inline constexpr float HORSE_PHYSICS_MAX_WHIP_ADDITIVE = 0.03f;
inline constexpr float HORSE_PHYSICS_MIN_WHIP_ADDITIVE = 0.01f;
inline constexpr float ATTR1_MIN = 100;
inline constexpr float ATTR1_MAX = 600;
inline constexpr float ATTR2_MIN = 100;
inline constexpr float ATTR2_MAX = 600;
inline constexpr float ATTR3_MIN = 100;
inline constexpr float ATTR3_MAX = 600;
inline constexpr float ATTR4_MIN = 100;
inline constexpr float ATTR4_MAX = 600;

// The races between two prompts after a race.
inline constexpr int MISSIONS_BETWEEN_RATE_POPUP = 19;
inline constexpr int MISSIONS_BETWEEN_INVITE_FRIENDS = 40;

}  // namespace Tunables
