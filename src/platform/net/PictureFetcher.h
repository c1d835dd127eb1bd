// Downloads PNG and JPEG pictures into textures. They come from anywhere, so their size is bounded
// and they are unpacked off the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace engine {
class Texture;
}

namespace platform {

class Tasks;

class PictureFetcher {
 public:
  // Gets null when the picture cannot be had.
  using Callback = std::function<void(std::shared_ptr<engine::Texture>)>;

  static constexpr int MaxSide = 2048;

  PictureFetcher(HttpClient& http, Tasks& tasks) : _http(http), _tasks(tasks) {}

  void Fetch(const std::string& url, engine::Owner owner, Callback callback);

 private:
  HttpClient& _http;
  Tasks& _tasks;
};

}  // namespace platform
