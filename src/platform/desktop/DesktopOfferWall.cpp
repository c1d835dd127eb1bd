#include "platform/desktop/DesktopOfferWall.h"

namespace platform {

DesktopOfferWall::DesktopOfferWall(DataFolder&, platform::Settings&, Tasks&, const platform::Deployment&,
                           bool) {}

}  // namespace platform
