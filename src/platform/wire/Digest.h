// Digests, the text forms of bytes, and random bytes that cannot be guessed. Bytes are held in
// strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

// In lower case.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
// With "-" and "_", and without padding.
std::string ToBase64Url(std::string_view bytes);
// Reads both forms.
std::optional<std::string> FromBase64(std::string_view text);

// For keys, tokens and names. They do not follow the game's seed.
std::string SecureRandomBytes(size_t count);
// In the lower-case form of 36 characters.
std::string RandomUuid();

// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace platform
