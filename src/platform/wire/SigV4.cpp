/*
 * Signs requests and checks signed ones by computing the same signature on both sides. Sign and
 * Verify bring a request into one normal form through HeadersOf and MessageOf, and Signature
 * hashes that form under a key derived from the secret, the day and the scope. A server calls
 * ReadClaim first, uses the claim to find the secret, and passes both to Verify. AddHeaders can
 * also be used alone by a caller that has built its own Message.
 */
#include "platform/wire/SigV4.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "platform/wire/Digest.h"
#include "platform/wire/Url.h"

namespace platform::SigV4 {
namespace {

using engine::Clock::TimePoint;

constexpr std::string_view Algorithm = "AWS4-HMAC-SHA256";
constexpr std::string_view ScopeEnd = "aws4_request";
constexpr const char* DateHeader = "x-amz-date";
constexpr const char* TokenHeader = "x-amz-security-token";
constexpr const char* HostHeader = "host";

// Cut down to whole seconds, as in "20270104T093000Z".
std::string FormatTime(TimePoint time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch();
  return fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(static_cast<std::time_t>(seconds.count())));
}

std::optional<TimePoint> ParseTime(const std::string& text) {
  std::tm parts{};
  if (!strptime(text.c_str(), "%Y%m%dT%H%M%SZ", &parts)) return std::nullopt;
  const TimePoint time = std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
  // Writing the time out again catches what strptime and timegm let through. "20270230T000000Z"
  // would become 2 March and no longer equal its own text, and so would a time with text after the
  // "Z".
  return FormatTime(time) == text ? std::optional(time) : std::nullopt;
}

std::string DateStamp(TimePoint time) { return engine::Split(FormatTime(time), 'T').front(); }

std::string CredentialScope(TimePoint time, const Scope& scope) {
  return fmt::format("{}/{}/{}/{}", DateStamp(time), scope.region, scope.service, ScopeEnd);
}

// The map keeps the names sorted, which the signature needs: "host;x-amz-date".
std::string NamesOf(const Headers& headers) {
  std::string names;
  for (const auto& [name, value] : headers) names += (names.empty() ? "" : ";") + name;
  return names;
}

// The names of `headers` are in lower case.
std::string Signature(std::string_view secretKey, TimePoint time, const Scope& scope,
                      const Message& message, const Headers& headers) {
  std::string lines;
  for (const auto& [name, value] : headers) {
    // Each line ends with its own line break, so the one that follows the lines in the request
    // below leaves an empty line before the list of names.
    lines += fmt::format("{}:{}\n", name, engine::Trim(value));
  }
  const std::string request =
      fmt::format("{}\n{}\n{}\n{}\n{}\n{}", message.method, message.canonicalUri,
                  message.canonicalQuery, lines, NamesOf(headers), message.payloadHash);
  // The request enters only as a hash. The time and the scope stand beside it, so a signature fits
  // no other second, region or service.
  const std::string toSign = fmt::format("{}\n{}\n{}\n{}", Algorithm, FormatTime(time),
                                         CredentialScope(time, scope), ToHex(Sha256(request)));
  return ToHex(HmacSha256(SigningKey(secretKey, DateStamp(time), scope), toSign));
}

Message MessageOf(const HttpRequest& request, const Url& url) {
  std::vector<std::pair<std::string, std::string>> pairs;
  // ParseQuery keeps one value per name, so it is given one pair at a time. That way "a=2&a=1"
  // keeps both pairs, which are then signed as "a=1&a=2".
  for (const std::string& piece : engine::Split(url.query, '&')) {
    for (const auto& [name, value] : ParseQuery(piece)) {
      pairs.emplace_back(PercentEncode(name), PercentEncode(value));
    }
  }
  // Sorted after the encoding, by name and then by value, because the signed order is that of the
  // encoded text.
  std::ranges::sort(pairs);
  std::string query;
  for (const auto& [name, value] : pairs) query += (query.empty() ? "" : "&") + name + "=" + value;
  // The path is encoded a second time, so that "%3A" is signed as "%253A".
  return {request.method, PercentEncode(url.path, /*encodeSlash=*/false), query,
          ToHex(Sha256(request.body))};
}

// Gives names in lower case and values without outer blanks. Headers that share a name are joined
// with commas in the order in which they were sent, so "A: 1" and "a: 2" become "a" with "1,2".
Headers HeadersOf(const HttpRequest& request, const Url& url) {
  Headers headers;
  for (const auto& [name, value] : request.headers) {
    std::string text(engine::Trim(value));
    const auto areBlanks = [](char a, char b) { return a == ' ' && b == ' '; };
    // Shortens each run of blanks to a single one: "x   y" becomes "x y".
    text.erase(std::unique(text.begin(), text.end(), areBlanks), text.end());
    const auto [entry, isFirst] = headers.emplace(engine::ToLowerAscii(name), text);
    if (!isFirst) entry->second += "," + text;
  }
  // Adds nothing when the request has a host header of its own, since emplace keeps an existing
  // entry.
  headers.emplace(HostHeader, url.host);
  return headers;
}

// The fields of an "Authorization" header, by name.
Headers FieldsOf(std::string_view authorization) {
  Headers fields;
  if (!authorization.starts_with(fmt::format("{} ", Algorithm))) return fields;
  // The cut leaves the blank after the algorithm's name in place, and Trim removes it. A field
  // without exactly one "=" is dropped, and ReadClaim then finds it empty.
  for (const std::string& field : engine::Split(authorization.substr(Algorithm.size()), ',')) {
    const std::vector<std::string> sides = engine::Split(engine::Trim(field), '=');
    if (sides.size() == 2) fields.emplace(sides[0], sides[1]);
  }
  return fields;
}

}  // namespace

// Each HMAC's raw result is the key of the next, in the order date, region, service, end mark. The
// key is therefore good for one day, one region and one service.
std::string SigningKey(std::string_view secretKey, std::string_view dateStamp, const Scope& scope) {
  const std::string dateKey = HmacSha256(fmt::format("AWS4{}", secretKey), dateStamp);
  return HmacSha256(HmacSha256(HmacSha256(dateKey, scope.region), scope.service), ScopeEnd);
}

void AddHeaders(const Credentials& credentials, const Scope& scope, const Message& message,
                Headers& headers) {
  // Read once, so the header, the scope and the signature agree even when midnight passes
  // meanwhile.
  const TimePoint now = engine::Clock::Now();
  headers[DateHeader] = FormatTime(now);
  if (!credentials.sessionToken.empty()) headers[TokenHeader] = credentials.sessionToken;
  Headers signedHeaders;
  // A lower-case copy is signed, while the caller's map keeps its spelling. "Authorization" is
  // added only afterwards, as it cannot cover itself.
  for (const auto& [name, value] : headers) signedHeaders[engine::ToLowerAscii(name)] = value;
  headers["Authorization"] =
      fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", Algorithm,
                  credentials.accessKeyId, CredentialScope(now, scope), NamesOf(signedHeaders),
                  Signature(credentials.secretKey, now, scope, message, signedHeaders));
}

void Sign(HttpRequest& request, const Credentials& credentials, const Scope& scope) {
  const auto url = Url::Parse(request.url);
  if (!url) throw std::invalid_argument("a request with a malformed address cannot be signed");
  Headers headers = HeadersOf(request, *url);
  AddHeaders(credentials, scope, MessageOf(request, *url), headers);
  // The request leaves with the normalized headers, host included, in place of those it came with.
  request.headers.assign(headers.begin(), headers.end());
}

std::optional<Claim> ReadClaim(const HttpRequest& request) {
  Headers fields = FieldsOf(HeaderValue(request.headers, "Authorization"));
  const std::vector<std::string> credential = engine::Split(fields["Credential"], '/');
  const auto time = ParseTime(HeaderValue(request.headers, DateHeader));
  // The five pieces are key id, day, region, service and end mark. An unsigned request has no
  // "Credential" field and fails here.
  if (!time || credential.size() != 5) return std::nullopt;
  Claim claim{.accessKeyId = credential[0],
              .sessionToken = HeaderValue(request.headers, TokenHeader),
              .scope = {credential[2], credential[3]},
              .time = *time,
              .signedHeaders = engine::Split(fields["SignedHeaders"], ';'),
              .signature = fields["Signature"]};
  const auto signs = [&](const char* name) {
    return std::ranges::count(claim.signedHeaders, name);
  };
  // The day in the scope must be that of the date header, because Verify derives the key from the
  // header's time alone.
  const bool isSound = credential[1] == DateStamp(*time) && credential[4] == ScopeEnd &&
                       signs(HostHeader) && signs(DateHeader);
  return isSound ? std::optional(claim) : std::nullopt;
}

bool Verify(const HttpRequest& request, const Claim& claim, std::string_view secretKey) {
  const auto url = Url::Parse(request.url);
  if (!url) return false;
  const Headers present = HeadersOf(request, *url);
  Headers signedHeaders;
  // Only the headers that the claim lists are signed again, so others may be added on the way. A
  // listed one that is absent fails the check.
  for (const std::string& name : claim.signedHeaders) {
    if (!present.contains(name)) return false;
    signedHeaders[name] = present.at(name);
  }
  return SecretsMatch(claim.signature, Signature(secretKey, claim.time, claim.scope,
                                                 MessageOf(request, *url), signedHeaders));
}

}  // namespace platform::SigV4
