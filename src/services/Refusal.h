// Why the backend turns a request down. Throwing one undoes whatever the request has changed; its
// message goes to the client.
#pragma once

#include <stdexcept>
#include <string>

namespace services {

class Refusal : public std::runtime_error {
 public:
  enum class Kind {
    Malformed,
    TooLarge,
    UnknownAction,
    Unsigned,
    BadSignature,
    Expired,
    BadLogin,
    Foreign,
    NotFound,
    Conflict,
    OverLimit,
    IssuerUnreachable,
    Internal,
  };

  Refusal(Kind why, const std::string& message) : std::runtime_error(message), kind(why) {}

  Kind kind;
};

}  // namespace services
