// HTTP on a desktop: requests to the default hosts go to the embedded backend, all others through
// libcurl, with certificates verified.
#pragma once

#include <memory>
#include <string>

#include "platform/Tasks.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/net/HttpClient.h"

namespace platform {

class CurlThread;

class DesktopHttp : public HttpClient {
 public:
  // `authorities` is a PEM file of the only ones to trust; when empty, the system's are trusted.
  DesktopHttp(Tasks& tasks, DesktopDevice& device, HttpHandler embedded, std::string authorities);
  ~DesktopHttp() override;

  std::shared_ptr<HttpTransfer> Send(HttpRequest request, engine::Owner owner, Callback callback,
                                     HttpLimits limits) override;

 private:
  // Why the request cannot be sent; empty when it can.
  std::string Obstacle(const HttpRequest& request);
  void SendByCurl(HttpRequest request, const HttpLimits& limits,
                  const std::shared_ptr<HttpTransfer>& transfer, engine::Owner owner,
                  Callback callback);

  Tasks& _tasks;
  DesktopDevice& _device;
  HttpHandler _embedded;
  std::string _authorities;
  std::unique_ptr<CurlThread> _curl;  // Made for the first request that needs it.
};

}  // namespace platform
