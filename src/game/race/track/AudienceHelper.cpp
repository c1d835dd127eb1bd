/*
 * At the start every animator below this object gets looping clips, one random clip to play and a
 * random starting time of up to 3 seconds, which keeps neighbours out of step.
 */
#include "game/race/track/AudienceHelper.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Schema.h"

PLAIN_COMPONENT(AudienceHelper);

void AudienceHelper::Start() {
  for (const Ref<Animator>& animator : GetObject().GetAllInChildren<Animator>(true)) {
    // Spectators that lack the crowd's clips are left as they are.
    try {
      for (const std::string_view name : names) animator->SetWrapMode(name, WrapMode::Loop);
      const std::string_view mood =
          names.at(static_cast<size_t>(_random.Range(0, static_cast<int>(names.size()))));
      animator->CrossFade(mood);
      animator->SetTime(mood, _random.Range(0.f, MAX_START_OFFSET));
    } catch (const std::exception&) {
    }
  }
}
