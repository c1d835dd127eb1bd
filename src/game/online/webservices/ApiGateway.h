// Sends a request to the backend behind the cloud's API gateway: it refreshes the player's cloud
// credentials, writes the request as JSON, signs it for "execute-api" and posts it. The transport
// answers through the two callbacks, on the main thread, unless `owner` has gone.
#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/JsonView.h"
#include "game/Engine.h"

namespace Wendrel::AWS::ApiGateway {

inline constexpr std::string_view Service = "execute-api";

// The body is read as JSON; an empty, null or broken one is a failure.
void Call(Owner owner, std::string_view host, std::string_view canonicalUri,
          std::function<Json()> writeRequest, std::function<void(const JsonView&)> successCallback,
          std::function<void()> failureCallback, int numRetries, std::string_view scheme);

}  // namespace Wendrel::AWS::ApiGateway
