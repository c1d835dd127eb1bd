// The pieces of Signature Version 4 with which every request to the backend, and any upload to a
// storage bucket, is signed. The signing itself is written once, in the wire layer that the backend
// shares; these are the names by which the game's senders use it.
#pragma once

#include <string>
#include <string_view>

#include "platform/wire/SigV4.h"

namespace Wendrel::AWS::SigningUtils {

// Kept sorted by name.
using Headers = platform::SigV4::Headers;

// Adds "x-amz-date" (the device's UTC clock, read once), "x-amz-security-token" when there is one,
// and "Authorization" to `headers`, which already hold every other header to sign.
void AddHeaders(const platform::Credentials& credentials, std::string_view region,
                std::string_view service, std::string_view method, std::string_view canonicalUri,
                std::string_view canonicalQueryString, std::string_view payloadHash,
                Headers& headers);

std::string ToBytes(std::string_view text);
std::string Hash(std::string_view bytes);
// In lower case, two digits a byte.
std::string HexEncode(std::string_view bytes);
std::string HmacSha256(std::string_view data, std::string_view key);
// The same through the keyed hash that is known by the name "HmacSHA256".
std::string HmacSHA256(std::string_view data, std::string_view key);
std::string getSignatureKey(std::string_view key, std::string_view dateStamp,
                            std::string_view regionName, std::string_view serviceName);
// Letters, digits and "-._~" stay; "/" too, unless `encodeSlash`; the rest is "%XX".
std::string UriEncode(std::string_view strInput, bool encodeSlash);

}  // namespace Wendrel::AWS::SigningUtils
