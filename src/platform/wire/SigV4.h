// Signature Version 4, with which requests to the cloud are signed and by which a server checks
// them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Clock.h"
#include "platform/wire/Http.h"

namespace platform {

// Temporary keys of a cloud identity. They are never logged.
struct Credentials {
  std::string accessKeyId;
  std::string secretKey;
  std::string sessionToken;
  engine::Clock::TimePoint expiration;
};

namespace SigV4 {

using Headers = std::map<std::string, std::string>;

struct Scope {
  std::string region;
  std::string service;

  bool operator==(const Scope&) const = default;
};

// What is signed besides the headers. Each piece goes in as it stands.
struct Message {
  std::string method;
  std::string canonicalUri;
  std::string canonicalQuery;
  std::string payloadHash;
};

// `dateStamp` has the form "20270104".
std::string SigningKey(std::string_view secretKey, std::string_view dateStamp, const Scope& scope);

// Adds "x-amz-date" (now), "x-amz-security-token" (when there is one) and "Authorization" to
// `headers`, which holds every other header to sign. Values lose only their outer blanks.
void AddHeaders(const Credentials& credentials, const Scope& scope, const Message& message,
                Headers& headers);

// Signs a request with all of its headers and its host.
void Sign(HttpRequest& request, const Credentials& credentials, const Scope& scope);

// What a signed request says of itself. None of it is to be trusted before Verify.
struct Claim {
  std::string accessKeyId;
  std::string sessionToken;
  Scope scope;
  engine::Clock::TimePoint time;
  std::vector<std::string> signedHeaders;
  std::string signature;
};

// Nothing when the request is unsigned or malformed, or leaves its host or its date unsigned.
std::optional<Claim> ReadClaim(const HttpRequest& request);
// Whether the signature fits the request, its body included. The claim's time, scope and session
// token are the caller's to check.
bool Verify(const HttpRequest& request, const Claim& claim, std::string_view secretKey);

}  // namespace SigV4
}  // namespace platform
