/*
 * Sets the web service's address, creates the audio object and waits for it before the texts are
 * loaded. Init starts the work and registers AudioManager with readinessChecker; Update polls that
 * checker and, once it is ready, loads the localisation config.
 */
#include "game/foundation/startup/BootstrapStage0State.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Prefab.h"
#include "game/foundation/assets/AssetLoader.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/localisation/LocalizationConfig.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/online/webservices/WebService.h"
#include "platform/Platform.h"

void BootstrapStage0State::InitializeWebServices() {
  const platform::Deployment& deployment = platform::Current().Deployment();
  Wendrel::WebServices::WebService::Initialize(
      deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
}

void BootstrapStage0State::Init() {
  InitializeWebServices();
  const Ref<Object> audio = Instantiate(WDCore::AssetLoader::Load<Object>("Prefabs/AudioManager"));
  if (audio) audio->SetParent(_bootstrap);
  readinessChecker.Register<AudioManager>();
}

bool BootstrapStage0State::Update() {
  if (!readinessChecker.IsReady()) return false;
  // A call after the one that returned true would initialise iLoc again.
  iLoc::Initialize(
      WDCore::AssetLoader::Load<const LocalizationConfig>(LocalizationConfig::AssetPath));
  return true;
}
