// A Linux desktop as the game's device. Addresses and pictures open in the programs that the player
// has chosen for them, and a shared text goes to the clipboard.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/device/Device.h"

namespace platform {

class DesktopDevice : public Device {
 public:
  struct Options {
    std::string locale;  // Empty: the system's.
    bool isSimulated = false;
    bool needsNetwork = true;  // False when the backend is on this machine.
  };

  explicit DesktopDevice(const Options& options);

  const platform::Locale& Locale() const override { return _locale; }
  std::string Model() const override;
  std::string OperatingSystem() const override;
  std::string AppVersion() const override;
  std::string BuildNumber() const override;
  bool IsOnline() const override;
  bool OpenUrl(const std::string& url) override;
  void Share(const std::filesystem::path& picture, const std::string& text) override;
  void SetSleepTimeoutEnabled(bool enabled) override;

  // While it is off, every request fails, also those to the embedded backend.
  void SwitchNetwork(bool isOn) {
    _isNetworkOn = isOn;
    _requestsBeforeCut = -1;
  }
  bool IsNetworkOn() const { return _isNetworkOn; }
  // The network goes off on its own just before the request that follows the next `requests`, as
  // a device's does that loses its signal. Switching the network clears it.
  void CutNetworkAfter(int requests) { _requestsBeforeCut = requests; }
  // A request about to go out: counted while the network is on, and answers whether it still is.
  bool TakeRequest(const std::string& what);
  // The requests that went out, and the one that found the network cut; empty when none has.
  int RequestsSent() const { return _requestsSent; }
  const std::string& CutRequest() const { return _cutRequest; }

  // What a simulated device would have opened, and put on the clipboard.
  const std::vector<std::string>& Opened() const { return _opened; }
  const std::string& Clipboard() const { return _clipboard; }

 private:
  bool Open(const std::string& target);

  Options _options;
  platform::Locale _locale;
  bool _isNetworkOn = true;
  int _requestsBeforeCut = -1;  // Negative: no cut to come.
  int _requestsSent = 0;
  std::string _cutRequest;
  std::vector<pid_t> _openers;
  std::vector<std::string> _opened;
  std::string _clipboard;
};

}  // namespace platform
