/*
 * Names the HTTP statuses of refusals and turns whatever exception is in flight into a CloudError,
 * so that callers handle one type.
 */
#include "platform/cloud/CloudError.h"

#include <map>

#include "platform/wire/Database.h"

namespace platform {

std::string ServiceError::StatusName() const {
  static const std::map<int, std::string> names{
      {400, "BadRequest"},      {401, "Unauthorized"},
      {403, "Forbidden"},       {404, "NotFound"},
      {409, "Conflict"},        {413, "RequestEntityTooLarge"},
      {429, "TooManyRequests"}, {500, "InternalServerError"},
      {502, "BadGateway"},      {503, "ServiceUnavailable"},
      {504, "GatewayTimeout"}};
  return names.contains(status) ? names.at(status) : std::to_string(status);
}

CloudError CloudError::Caught() {
  try {
    // Rethrows the current exception to sort it by type, so this may only be called inside a
    // handler; elsewhere it would end the program. CloudError must be caught before its base
    // std::exception.
    throw;
  } catch (const CloudError& error) {
    return error;
  } catch (const DatabaseError& error) {
    const bool isFull = error.cause == DatabaseError::Cause::Full;
    return {Kind::DataStorage, isFull ? DiskFullMessage : error.what()};
  } catch (const std::exception& error) {
    return {Kind::Other, error.what()};
  }
}

}  // namespace platform
