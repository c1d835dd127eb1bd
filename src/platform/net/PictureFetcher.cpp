#include "platform/net/PictureFetcher.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "platform/Tasks.h"

namespace platform {
namespace {

using engine::Image;

// Stands in the log for the address, which may be any text of another player.
constexpr std::string_view LogName = "a downloaded picture";

std::optional<Image> Decode(const HttpResult& result) {
  try {
    if (!result.Problem().empty()) throw engine::ContentError(LogName, result.Problem());
    return Image::Decode(result.response.body, LogName, PictureFetcher::MaxSide);
  } catch (const engine::ContentError& error) {
    engine::Log::Info(error.what());
    return std::nullopt;
  }
}

}  // namespace

void PictureFetcher::Fetch(const std::string& url, engine::Owner owner, Callback callback) {
  const auto answer = [callback = std::move(callback)](std::optional<Image> image) {
    callback(image ? std::make_shared<engine::Texture>(std::move(*image)) : nullptr);
  };
  _http.Send({.url = url}, owner, [this, owner, answer](HttpResult result) {
    _tasks.Run([result = std::move(result)] { return Decode(result); }, owner, answer);
  });
}

}  // namespace platform
