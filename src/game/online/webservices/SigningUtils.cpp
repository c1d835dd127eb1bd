/*
 * Passes each signing step on to the platform's wire layer, adapting only argument types and
 * order. No state is kept, so the functions can be called in any order.
 */
#include "game/online/webservices/SigningUtils.h"

#include "platform/wire/Digest.h"
#include "platform/wire/Url.h"

namespace Wendrel::AWS::SigningUtils {

void AddHeaders(const platform::Credentials& credentials, std::string_view region,
                std::string_view service, std::string_view method, std::string_view canonicalUri,
                std::string_view canonicalQueryString, std::string_view payloadHash,
                Headers& headers) {
  platform::SigV4::AddHeaders(credentials, {std::string(region), std::string(service)},
                              {std::string(method), std::string(canonicalUri),
                               std::string(canonicalQueryString), std::string(payloadHash)},
                              headers);
}

std::string ToBytes(std::string_view text) { return std::string(text); }

std::string Hash(std::string_view bytes) { return platform::Sha256(bytes); }

std::string HexEncode(std::string_view bytes) { return platform::ToHex(bytes); }

// Data comes first here, while the platform function takes the key first. Both are string views,
// so a swapped pair would still compile and give a different digest.
std::string HmacSha256(std::string_view data, std::string_view key) {
  return platform::HmacSha256(key, data);
}

std::string HmacSHA256(std::string_view data, std::string_view key) {
  return HmacSha256(data, key);
}

// The key depends on day, region and service, so a change in one of them needs a new key.
std::string getSignatureKey(std::string_view key, std::string_view dateStamp,
                            std::string_view regionName, std::string_view serviceName) {
  return platform::SigV4::SigningKey(key, dateStamp,
                                     {std::string(regionName), std::string(serviceName)});
}

// For example, "/a b" becomes "/a%20b", or "%2Fa%20b" with `encodeSlash`.
std::string UriEncode(std::string_view strInput, bool encodeSlash) {
  return platform::PercentEncode(strInput, encodeSlash);
}

}  // namespace Wendrel::AWS::SigningUtils
