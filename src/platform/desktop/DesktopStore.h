// The test store of the desktop.
#pragma once

#include "platform/Tasks.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/store/Store.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopStore : public Store {
 public:
  DesktopStore(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
               const platform::Deployment& deployment, bool isSimulated);
};

}  // namespace platform
