// Why the cloud identity or a dataset could not do what was asked.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A refusal, in the service's own words.
struct ServiceError {
  static constexpr std::string_view TypeName = "platform::ServiceError";
  // As in "BadRequest"; the number for a status without a name.
  std::string StatusName() const;

  int status = 0;
  std::string code;  // As in "NotAuthorizedException".
  std::string message;
};

class CloudError : public std::runtime_error {
 public:
  enum class Kind {
    Network,       // No answer arrived.
    DataConflict,  // A conflict was left unresolved, or other devices kept writing.
    DataStorage,   // The local store failed, or the service refused or answered nonsense.
    Client,        // The credentials had expired when they arrived.
    Other,         // One of the game's handlers threw.
  };

  static constexpr const char* DiskFullMessage = "Insertion failed because the database is full";
  static constexpr const char* ExpiredMessage = "The retrieved credentials have already expired";

  CloudError(Kind errorKind, const std::string& message, std::optional<ServiceError> refusal = {})
      : std::runtime_error(message), kind(errorKind), service(std::move(refusal)) {}

  // The exception that is being handled, as a CloudError.
  static CloudError Caught();

  bool HasCode(std::string_view code) const { return service && service->code == code; }

  Kind kind;
  std::optional<ServiceError> service;
};

}  // namespace platform
