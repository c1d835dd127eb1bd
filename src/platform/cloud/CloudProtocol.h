// The published wire protocol of the identity and sync services: our requests, and what their
// replies mean. Each Read function throws a CloudError for all but a sound reply of success.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/cloud/Record.h"
#include "platform/net/HttpClient.h"
#include "platform/wire/Deployment.h"
#include "platform/wire/SigV4.h"

namespace platform {

class CloudProtocol {
 public:
  using Logins = std::map<std::string, std::string>;

  // An identity and the keys with which it signs.
  struct Session {
    std::string identityId;
    Credentials credentials;
  };

  // What has happened to a dataset since a sync count.
  struct Updates {
    std::vector<Record> records;
    std::vector<std::string> mergedDatasets;
    int64_t syncCount = 0;
    bool exists = false;
    bool wasDeleted = false;
    std::string sessionToken;
    std::string nextPage;  // Empty on the last page.
  };

  static constexpr std::string_view NotFound = "ResourceNotFoundException";
  static constexpr std::string_view NotAuthorized = "NotAuthorizedException";
  static constexpr std::string_view Conflict = "ResourceConflictException";

  explicit CloudProtocol(const Deployment& deployment);

  HttpRequest GetId(const Logins& logins) const;
  static std::string ReadId(const HttpResult& result);
  HttpRequest GetCredentials(const std::string& identityId, const Logins& logins) const;
  static Session ReadSession(const HttpResult& result);

  HttpRequest ListRecords(const Session& session, const std::string& dataset, int64_t lastSyncCount,
                          const std::string& page) const;
  static Updates ReadUpdates(const HttpResult& result);
  HttpRequest UpdateRecords(const Session& session, const std::string& dataset,
                            const std::vector<Record>& records,
                            const std::string& sessionToken) const;
  static std::vector<Record> ReadRecords(const HttpResult& result);
  HttpRequest DeleteDataset(const Session& session, const std::string& dataset) const;
  // A dataset that was gone already counts as deleted.
  static void ReadDeletion(const HttpResult& result);

 private:
  HttpRequest IdentityRequest(std::string_view action, std::string body) const;
  // The request's `url` holds only what follows the dataset's address.
  HttpRequest SyncRequest(const Session& session, const std::string& dataset,
                          HttpRequest request) const;

  std::string _identityOrigin;
  std::string _syncOrigin;
  std::string _poolId;
  std::string _region;
};

}  // namespace platform
