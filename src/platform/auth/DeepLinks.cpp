#include "platform/auth/DeepLinks.h"

namespace platform {
namespace {

// A link carries a code or an error, never a page's worth.
constexpr size_t MaxLinkSize = 8192;
constexpr size_t MaxWaiting = 16;

}  // namespace

void DeepLinks::Activate(std::string url) {
  if (url.empty() || url.size() > MaxLinkSize) return;
  const std::scoped_lock lock(_mutex);
  if (_arrived.size() < MaxWaiting) _arrived.push_back(std::move(url));
}

void DeepLinks::Deliver() {
  std::vector<std::string> arrived;
  {
    const std::scoped_lock lock(_mutex);
    arrived.swap(_arrived);
  }
  for (const std::string& url : arrived) OnDeepLinkActivated.Raise(url);
}

}  // namespace platform
