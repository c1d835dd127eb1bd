// The desktop's ad player.
#pragma once

#include "platform/Tasks.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/ads/AdPlayer.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopAdPlayer : public AdPlayer {
 public:
  DesktopAdPlayer(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
               const platform::Deployment& deployment, bool isSimulated);
};

}  // namespace platform
