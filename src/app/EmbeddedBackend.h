// Joins the platform to the stand-in backend, which keeps its data beside the player's.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/desktop/DesktopPlatform.h"
#include "services/Backend.h"

namespace app {

inline platform::DesktopPlatform::BackendFactory EmbeddedBackend(std::filesystem::path content) {
  return [content = std::move(content)](const platform::DataFolder& data,
                                        const platform::Deployment& deployment) {
    const services::Backend::Options options{data.Path(), content, deployment};
    return std::bind_front(&services::Backend::Handle,
                           std::make_shared<services::Backend>(options));
  };
}

}  // namespace app
