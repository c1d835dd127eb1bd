/*
 * Keeps secrets by key, with a file as the index and the keyring as the preferred place for the
 * text. Each call reads the file first; Set and Delete deal with the keyring before they write the
 * file back.
 */
#include "platform/desktop/DesktopSecrets.h"

#include <memory>

#include <libsecret/secret.h>

#include "platform/device/ValueFile.h"

namespace platform {
namespace {

// The file says where each secret is: it holds the text itself, or this mark. So the keyring is
// opened only for a secret that is there, and one that it failed to drop is never read again.
constexpr std::string_view FileName = "secrets.json";
// A number, so that it cannot be confused with a secret: the secret "1" is stored as a string.
constexpr int InKeyring = 1;

constexpr const char* FolderAttribute = "folder";
constexpr const char* KeyAttribute = "key";
// The folder is part of the lookup, so two data folders can hold different secrets under the same
// key.
const SecretSchema Schema{"stallory.Secret",
                          SECRET_SCHEMA_NONE,
                          {{FolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING},
                           {KeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::optional<std::string> DesktopSecrets::Get(const std::string& key) {
  const ValueFile::Values values = ValueFile::Read(_folder, FileName);
  if (!values.contains(key)) return std::nullopt;
  if (const auto* secret = std::get_if<std::string>(&values.at(key))) return *secret;
  // A marked secret counts as absent when the keyring may not be used.
  if (!_usesKeyring) return std::nullopt;
  const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
      secret_password_lookup_sync(&Schema, nullptr, nullptr, FolderAttribute,
                                  _folder.Path().c_str(), KeyAttribute, key.c_str(), nullptr),
      secret_password_free);
  // A null answer, whether the item is missing or the lookup failed, reads as no secret.
  return secret ? std::optional<std::string>(secret.get()) : std::nullopt;
}

void DesktopSecrets::Set(const std::string& key, const std::string& secret) {
  ValueFile::Values values = ValueFile::Read(_folder, FileName);
  // If the keyring refuses, the text goes into the file and replaces any earlier mark, so Get
  // returns the new secret and not an older one in the keyring.
  if (_usesKeyring &&
      secret_password_store_sync(&Schema, SECRET_COLLECTION_DEFAULT, "Stallory", secret.c_str(),
                                 nullptr, nullptr, FolderAttribute, _folder.Path().c_str(),
                                 KeyAttribute, key.c_str(), nullptr)) {
    values[key] = InKeyring;
  } else {
    values[key] = secret;
  }
  ValueFile::Write(_folder, FileName, values);
}

void DesktopSecrets::Delete(const std::string& key) {
  ValueFile::Values values = ValueFile::Read(_folder, FileName);
  // For an unknown key neither the keyring nor the file is touched.
  if (values.erase(key) == 0) return;
  if (_usesKeyring) {
    secret_password_clear_sync(&Schema, nullptr, nullptr, FolderAttribute, _folder.Path().c_str(),
                               KeyAttribute, key.c_str(), nullptr);
  }
  ValueFile::Write(_folder, FileName, values);
}

}  // namespace platform
