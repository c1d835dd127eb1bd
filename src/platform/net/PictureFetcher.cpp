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

// The picture is unpacked here once, off the game's thread, to be sure that it can be; the texture
// then keeps it packed, since a player's pictures may stay held long after they were shown.
std::optional<std::string> Decode(const HttpResult& result) {
  try {
    if (!result.Problem().empty()) throw engine::ContentError(LogName, result.Problem());
    Image::Decode(result.response.body, LogName, PictureFetcher::MaxSide);
    return result.response.body;
  } catch (const engine::ContentError& error) {
    engine::Log::Info(error.what());
    return std::nullopt;
  }
}

}  // namespace

void PictureFetcher::Fetch(const std::string& url, engine::Owner owner, Callback callback) {
  // Textures are made on the game's thread, which alone keeps their count.
  const auto answer = [callback = std::move(callback)](std::optional<std::string> packed) {
    callback(packed ? engine::Texture::KeepingPacked(std::move(*packed), {}, MaxSide) : nullptr);
  };
  _http.Send({.url = url}, owner, [this, owner, answer](HttpResult result) {
    _tasks.Run([result = std::move(result)] { return Decode(result); }, owner, answer);
  });
}

}  // namespace platform
