#include "platform/desktop/DesktopStore.h"

namespace platform {

DesktopStore::DesktopStore(DataFolder&, platform::Settings&, Tasks&, const platform::Deployment&,
                           bool) {}

}  // namespace platform
