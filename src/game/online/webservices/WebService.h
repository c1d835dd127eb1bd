// The entry of every call to the game's backend. Start-up tells it once where the backend is.
#pragma once

#include <string>
#include <string_view>

namespace Wendrel::WebServices {

class WebService {
 public:
  static void Initialize(std::string_view scheme, std::string_view host,
                         std::string_view servicesBaseUrl);
  // "https://host/dev/stallory/" and the service's name.
  static std::string ServiceUrl(std::string_view service);
  static bool IsInitialized() { return !_host.empty(); }

 private:
  static inline std::string _scheme;
  static inline std::string _host;
  static inline std::string _servicesBaseUrl;
};

}  // namespace Wendrel::WebServices
