/*
 * Checks the sound setting only once, in Start, and leaves an object without an audio source
 * alone.
 */
#include "game/foundation/audio/WDAudioSourceHelper.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"

PLAIN_COMPONENT(WDAudioSourceHelper);

void WDAudioSourceHelper::Start() {
  const Ref<AudioSource> source = GetObject().Get<AudioSource>();
  if (!source || AudioManager::AreSfxEnabled()) return;
  source->SetPlayOnWake(false);
  source->Stop();
  source->SetVolume(0);
}
