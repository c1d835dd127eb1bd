// The identity pool: guests, accounts, and the temporary credentials with which they sign. A
// guest's id is all that proves it, so no reply ever shows an id to another player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/wire/Database.h"
#include "platform/wire/SigV4.h"

namespace services {

class Identities {
 public:
  // The account that a verified login stands for; nothing for a guest.
  using Account = std::optional<std::string>;

  static const std::string_view Schema;

  explicit Identities(platform::Database& database) : _database(database) {}

  // The account's identity, or a new one. Ids begin with `region`.
  std::string FindOrCreate(const Account& account, std::string_view region);

  // The identity that a caller who presents `id` and `account` may act as. A guest takes on an
  // account that has no identity yet. Where the account has one, the guest is retired and that one
  // is answered.
  std::string SignIn(const std::string& id, const Account& account);

  platform::Credentials IssueCredentials(const std::string& id);

  // The identity whose live credentials have just signed `request` for `scope`.
  std::string Authenticate(const platform::HttpRequest& request,
                           const platform::SigV4::Scope& scope);

 private:
  std::optional<std::string> OwnerOf(const Account& account);

  platform::Database& _database;
};

}  // namespace services
