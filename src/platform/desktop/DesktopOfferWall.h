// The desktop's offer wall.
#pragma once

#include "platform/Tasks.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/offerwall/OfferWall.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopOfferWall : public OfferWall {
 public:
  DesktopOfferWall(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
               const platform::Deployment& deployment, bool isSimulated);
};

}  // namespace platform
