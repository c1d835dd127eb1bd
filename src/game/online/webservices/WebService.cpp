#include "game/online/webservices/WebService.h"

namespace Wendrel::WebServices {

void WebService::Initialize(std::string_view scheme, std::string_view host,
                            std::string_view servicesBaseUrl) {
  _scheme = scheme;
  _host = host;
  _servicesBaseUrl = servicesBaseUrl;
}

std::string WebService::ServiceUrl(std::string_view service) {
  return _scheme + "://" + _host + _servicesBaseUrl + std::string(service);
}

}  // namespace Wendrel::WebServices
