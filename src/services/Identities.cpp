/*
 * Maps accounts and guests to identities, and gives them short-lived keys with which they sign
 * their requests. FindOrCreate or SignIn settles which identity a caller may act as,
 * IssueCredentials stores a salt for it, and Authenticate later rebuilds the secret key from that
 * salt and the token in the request. The state is all in the database, so an object may be made
 * for a single request.
 */
#include "services/Identities.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "platform/wire/Digest.h"
#include "services/Messages.h"

namespace services {
namespace {

using Kind = Refusal::Kind;

constexpr std::chrono::seconds CredentialsLife = std::chrono::hours(1);
constexpr std::chrono::minutes MaxClockSkew{15};
constexpr size_t KeyIdBytes = 10;
constexpr size_t SecretBytes = 32;

std::string NewSecret() { return platform::ToBase64Url(platform::SecureRandomBytes(SecretBytes)); }

// The database holds only the salt and a request only the token, so neither gives the key away.
std::string SecretKeyOf(std::string_view salt, std::string_view sessionToken) {
  return platform::ToBase64Url(platform::HmacSha256(salt, sessionToken));
}

}  // namespace

const std::string_view Identities::Schema = R"(
  CREATE TABLE IF NOT EXISTS identities (id TEXT PRIMARY KEY, account TEXT UNIQUE, merged_into TEXT);
  CREATE TABLE IF NOT EXISTS credentials (
    key_id TEXT PRIMARY KEY, identity TEXT NOT NULL, salt TEXT NOT NULL, expiry INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS credentials_by_expiry ON credentials (expiry);
)";

// A guest's empty account is bound as NULL, which equals nothing in SQL, so guests never find an
// owner here.
std::optional<std::string> Identities::OwnerOf(const Account& account) {
  const auto row = _database.QueryOne("SELECT id FROM identities WHERE account = ?", {account});
  return row ? row->at(0).OptionalText() : std::nullopt;
}

std::string Identities::FindOrCreate(const Account& account, std::string_view region) {
  if (const auto owner = OwnerOf(account)) return *owner;
  std::string id = fmt::format("{}:{}", region, platform::RandomUuid());
  // UNIQUE lets any number of NULL accounts stand side by side, so each guest gets a row of its
  // own.
  _database.Run("INSERT INTO identities (id, account) VALUES (?, ?)", {id, account});
  return id;
}

std::string Identities::SignIn(const std::string& id, const Account& account) {
  const auto row =
      _database.QueryOne("SELECT account, merged_into FROM identities WHERE id = ?", {id});
  if (!row) throw Refusal(Kind::NotFound, "There is no such identity.");
  const auto mergedInto = row->at(1).OptionalText();
  const auto owner = OwnerOf(account);

  // A retired guest has no account either, so merged_into must be checked as well.
  const bool isGuest = row->at(0).IsNull() && !mergedInto;
  if (!isGuest) {
    // An identity with an account needs that account's login, and a retired guest needs the login
    // of the identity it was merged into. A caller without a login has no owner and fails both.
    if (owner != mergedInto.value_or(id)) {
      throw Refusal(Kind::BadLogin, "This identity needs the login of its own account.");
    }
  } else if (owner) {
    // The row stays as a signpost: a client that still presents the guest's id with the right
    // login is led to the account's identity. The guest's credentials go, so that nothing more can
    // be signed in its name.
    _database.Run("UPDATE identities SET merged_into = ? WHERE id = ?", {owner, id});
    _database.Run("DELETE FROM credentials WHERE identity = ?", {id});
  } else if (account) {
    _database.Run("UPDATE identities SET account = ? WHERE id = ?", {account, id});
  }
  // The owner was looked up before the guest took on the account, so in that case it is empty and
  // the guest keeps its id.
  return owner.value_or(id);
}

// The secret key and the token are handed out here and not stored, so lost credentials can only be
// replaced by new ones.
platform::Credentials Identities::IssueCredentials(const std::string& id) {
  const int64_t now = UnixNow();
  const int64_t expiry = now + CredentialsLife.count();
  const std::string keyId =
      engine::ToUpperAscii(platform::ToHex(platform::SecureRandomBytes(KeyIdBytes)));
  const std::string salt = NewSecret();
  const std::string token = NewSecret();
  // This clears the expired rows of every identity. It is the exact opposite of the test in
  // Authenticate: credentials issued at 1000 expire at 4600 and are dead in that very second.
  _database.Run("DELETE FROM credentials WHERE expiry <= ?", {now});
  _database.Run("INSERT INTO credentials VALUES (?, ?, ?, ?)", {keyId, id, salt, expiry});
  return {.accessKeyId = keyId,
          .secretKey = SecretKeyOf(salt, token),
          .sessionToken = token,
          .expiration = engine::Clock::TimePoint(std::chrono::seconds(expiry))};
}

std::string Identities::Authenticate(const platform::HttpRequest& request,
                                     const platform::SigV4::Scope& scope) {
  const auto claim = platform::SigV4::ReadClaim(request);
  if (!claim) throw Refusal(Kind::Unsigned, "The request is not signed.");
  const auto row =
      _database.QueryOne("SELECT identity, salt FROM credentials WHERE key_id = ? AND expiry > ?",
                         {claim->accessKeyId, UnixNow()});
  if (!row) throw Refusal(Kind::Expired, "The credentials are unknown or have expired.");
  const std::string secretKey = SecretKeyOf(row->at(1).Text(), claim->sessionToken);
  // The scope must be the caller's own, or a request signed for one service would pass at another.
  if (claim->scope != scope || !platform::SigV4::Verify(request, *claim, secretKey)) {
    throw Refusal(Kind::BadSignature, "The signature does not match.");
  }
  // The time is judged after the signature that covers it, and may be off in either direction.
  if (std::chrono::abs(engine::Clock::Now() - claim->time) > MaxClockSkew) {
    throw Refusal(Kind::BadSignature, "Signature expired: the device's clock may be wrong.");
  }
  return row->at(0).Text();
}

}  // namespace services
