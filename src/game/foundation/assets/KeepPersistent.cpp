#include "game/foundation/assets/KeepPersistent.h"

#include "engine/scene/Schema.h"

PLAIN_COMPONENT(KeepPersistent);

void KeepPersistent::Awake() { GetObject().KeepAcrossLoads(); }
