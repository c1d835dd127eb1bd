/*
 * Places an event at the end of the gallop and whip clips and passes each on to the static events
 * the subclass picks. Whip loops are counted first, and only the last of a burst is passed on.
 */
#include "game/race/horses/HorseAnimListener.h"

#include "engine/scene/Schema.h"

COMPONENT(HorseAnimListener) { HANDLERS(OnHorseRunLoop, OnHorseWhipEnd); }
COMPONENT(CPUHorseAnimListener) { schema.Extends<HorseAnimListener>(); }
COMPONENT(UserHorseAnimListener) { schema.Extends<HorseAnimListener>(); }

void HorseAnimListener::Start() {
  _animation = GetObject().Get<Animator>();
  if (!_animation) return;
  for (const auto& [clip, handler] :
       {std::pair{"gallop", "OnHorseRunLoop"}, std::pair{"gallop_whip", "OnHorseWhipEnd"}}) {
    _animation->AddEvent(clip, _animation->Clip(clip).length, handler);
  }
}

void HorseAnimListener::OnHorseRunLoop() { RunLoopEvent().Raise(); }

void HorseAnimListener::OnHorseWhipEnd() {
  // With a first burst of 6, five loops return here and the sixth raises the event.
  if (++_numWhips < _maxWhips) return;
  WhipCompleteEvent().Raise();
  _numWhips = 0;
  _maxWhips = NextBurst();
}

// The added 1 lets MAX_BURST itself be drawn.
int CPUHorseAnimListener::NextBurst() const { return Random::Range(MIN_BURST, MAX_BURST + 1); }

int UserHorseAnimListener::NextBurst() const { return Random::Range(MIN_BURST, MAX_BURST + 1); }
