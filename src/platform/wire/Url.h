// Web addresses: their pieces, percent-encoding, and the queries and forms made of it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Url {
  // Reads "scheme://host/path?query#fragment". Answers nothing for another form, and for an
  // address with a blank, a control character or a user name in it.
  static std::optional<Url> Parse(std::string_view text);

  bool IsWeb() const { return scheme == "http" || scheme == "https"; }

  std::string scheme;  // In lower case.
  std::string host;    // With its port, where one is given.
  std::string path;    // Still encoded; at least "/".
  std::string query;   // Still encoded, without the "?".
};

// Whether an address's host, as `Url` keeps it (with a port, an IPv6 address in brackets), names
// this device or its own network: "localhost", or a literal address that is loopback, link-local,
// private, unspecified or multicast, in any of the forms that resolvers read (such as 127.1 or
// 0x7f000001). A host that cannot be read as an address or a name counts as one too. A name that
// resolves to such an address is not seen here.
bool IsLocalNetworkHost(std::string_view host);

// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text, bool encodeSlash = true);
// A "%" without two hexadecimal digits stays as it is.
std::string PercentDecode(std::string_view text);

using QueryValues = std::map<std::string, std::string>;
// Of two equal names the first counts. A "+" is a blank.
QueryValues ParseQuery(std::string_view query);
// Also the body of a form.
std::string BuildQuery(const QueryValues& values);

}  // namespace platform
