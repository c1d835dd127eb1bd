/*
 * Plays the button sound and passes the screen's name to the screen manager, skipping either step
 * when its singleton does not exist.
 */
#include "game/stable/screens/ScreenLink.h"

#include "engine/scene/Schema.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/ui/ScreenManager.h"

COMPONENT(ScreenLink) {
  schema.Field("screen", &ScreenLink::screen);
  HANDLERS(OnLinkPressed);
}

void ScreenLink::OnLinkPressed() {
  if (AudioManager::instance) AudioManager::instance->PlayButtonSound();
  if (ScreenManager::Instance) ScreenManager::Instance->GoToScreenFromLink(screen);
}
