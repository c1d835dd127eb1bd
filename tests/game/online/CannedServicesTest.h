// The game against the embedded backend, but for the backend's web services, which answer what a
// test has queued, when it has queued anything. It keeps every request sent to them.
#pragma once

#include <deque>
#include <vector>

#include "app/EmbeddedBackend.h"
#include "game/online/webservices/WebService.h"
#include "tests/game/GameTest.h"

class CannedServicesTest : public GameTest {
 protected:
  CannedServicesTest() {
    device.options.makeBackend = [this](const platform::DataFolder& data,
                                        const platform::Deployment& deployment) {
      const platform::HttpHandler real = app::EmbeddedBackend(BakedFolder())(data, deployment);
      return [this, real](const platform::HttpRequest& request) {
        if (request.url.find("/dev/stallory/") == std::string::npos) return real(request);
        sent.push_back(request);
        if (canned.empty()) return real(request);
        const platform::HttpResponse answer = canned.front();
        canned.pop_front();
        return answer;
      };
    };
    Relaunch();
    const platform::Deployment& deployment = device->Deployment();
    Wendrel::WebServices::WebService::Initialize(
        deployment.Text("scheme"), deployment.Text("apiHost"), deployment.Text("apiBasePath"));
    // What the launch logged is the launch's affair, not the test's.
    log.Take();
  }

  std::deque<platform::HttpResponse> canned;
  std::vector<platform::HttpRequest> sent;
};
