// One backend for several devices, and the Google accounts that it trusts.
#pragma once

#include "tests/services/TestGoogle.h"
#include "tests/support/PlatformTest.h"

class TestCloud {
 public:
  TestCloud() {
    _folder.Write("deployment.json", google.Settings());
    const platform::Deployment deployment(BakedFolder(), _folder / "deployment.json");
    _backend.emplace(services::Backend::Options{_folder.Path(), BakedFolder(), deployment});
  }

  platform::HttpHandler Handler() { return _backend->Handler(); }
  // From its next restart, `device` is the device of that name, on this backend.
  void Connect(TestDevice& device, const std::string& name) {
    device.options.dataFolder = device.folder / name;
    device.options.makeBackend = [this](auto&, auto&) { return Handler(); };
  }

  TestGoogle google;

 private:
  TempFolder _folder;
  std::optional<services::Backend> _backend;
};

// A base of its own, so that the backend outlives the devices.
struct WithTestCloud {
  TestCloud cloud;
};
