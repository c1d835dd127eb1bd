/*
 * Wraps OpenSSL's hashing, base64 and random functions for bytes held in strings. Digests come out
 * raw, and ToHex or ToBase64 makes them printable. Failures of the library throw through Require,
 * while malformed base64 input gives nullopt.
 */
#include "platform/wire/Digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/base/Strings.h"

namespace platform {
namespace {

// An empty view may hold a null pointer, which a C function can take for a missing argument.
const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

// Writing through this does not change the string's length, so the caller must size it first.
unsigned char* RoomIn(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void Require(bool hasWorked) {
  if (!hasWorked) throw std::runtime_error("the cryptography library has failed");
}

std::string DigestOf(std::string_view bytes, const EVP_MD* kind) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), RoomIn(digest), nullptr, kind, nullptr) == 1);
  return digest;
}

}  // namespace

std::string Sha1(std::string_view bytes) { return DigestOf(bytes, EVP_sha1()); }
std::string Sha256(std::string_view bytes) { return DigestOf(bytes, EVP_sha256()); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(EVP_sha256()), '\0');
  Require(HMAC(EVP_sha256(), BytesOf(key), static_cast<int>(key.size()), BytesOf(bytes),
               bytes.size(), RoomIn(digest), nullptr));
  return digest;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  // The unsigned type keeps the indices from going negative: 0xAF gives 10 and 15, hence "af".
  for (const unsigned char byte : bytes) text += {Digits[byte / 16], Digits[byte % 16]};
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the zero that OpenSSL appends: 5 bytes need
  // 9 places, and the resize keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string ToBase64Url(std::string_view bytes) {
  std::string text = engine::ReplaceAll(engine::ReplaceAll(ToBase64(bytes), "+", "-"), "/", "_");
  std::erase(text, '=');
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  while (text.ends_with('=')) text.remove_suffix(1);
  // One character left over carries 6 bits, too few for a byte. OpenSSL would trim blanks at the
  // ends, which would upset the length worked out below.
  if (text.size() % 4 == 1 || text.find_first_of("= \t\r\n") != text.npos) return std::nullopt;
  std::string padded = engine::ReplaceAll(engine::ReplaceAll(text, "-", "+"), "_", "/");
  padded.append((4 - text.size() % 4) % 4, '=');
  std::string bytes(padded.size(), '\0');
  if (EVP_DecodeBlock(RoomIn(bytes), BytesOf(padded), static_cast<int>(padded.size())) < 0) {
    return std::nullopt;
  }
  // OpenSSL counts padding as zero bytes. Six characters are padded to 8 and decode to 6 bytes, of
  // which 6 * 3 / 4 = 4 are real.
  bytes.resize(text.size() * 3 / 4);
  return bytes;
}

std::string SecureRandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(RoomIn(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

std::string RandomUuid() {
  std::string bytes = SecureRandomBytes(16);
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // The variant of RFC 4122
  std::string text = ToHex(bytes);
  // Ascending places allow for the dashes already put in: the second belongs after 12 digits, so
  // at 13.
  for (const size_t place : {8, 13, 18, 23}) text.insert(place, "-");
  return text;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
  // The lengths must agree first, since CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(BytesOf(a), BytesOf(b), a.size()) == 0;
}

}  // namespace platform
