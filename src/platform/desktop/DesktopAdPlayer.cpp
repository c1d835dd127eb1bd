#include "platform/desktop/DesktopAdPlayer.h"

namespace platform {

DesktopAdPlayer::DesktopAdPlayer(DataFolder&, platform::Settings&, Tasks&, const platform::Deployment&,
                           bool) {}

}  // namespace platform
