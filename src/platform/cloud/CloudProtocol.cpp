/*
 * Builds the requests to the identity and sync services and turns their replies into values or a
 * thrown CloudError. Identity requests are unsigned POSTs to a single address, told apart by the
 * X-Amz-Target header; sync requests name pool, identity and dataset in the path and are signed
 * with the session's credentials. Replies go through Read, which settles transport failures and
 * refusals before a reader sees the JSON. No call leaves state behind, so the caller carries sync
 * count, page and session token from one reply into the next request.
 */
#include "platform/cloud/CloudProtocol.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"
#include "platform/cloud/CloudError.h"
#include "platform/wire/Url.h"

namespace platform {
namespace {

using nlohmann::json;
using Kind = CloudError::Kind;

constexpr const char* ContentType = "application/x-amz-json-1.1";
constexpr int64_t LargestNumber = 1'000'000'000'000;  // Of a count, and of a date in seconds.

[[noreturn]] void FailAsMalformed() {
  throw CloudError(Kind::DataStorage, "The cloud's reply is malformed");
}

// A null counts as absent. A body that is no object, or did not parse, has no keys either, and
// RefusalOf relies on that.
bool Has(const json& object, const char* key) {
  return object.contains(key) && !object.at(key).is_null();
}

// The fallback covers only an absent or null key: a value of the wrong type throws a json
// exception, which Read reports as malformed.
template <class T>
T Optional(const json& object, const char* key, T fallback = {}) {
  return Has(object, key) ? object.at(key).get<T>() : fallback;
}

std::string RequiredText(const json& object, const char* key) {
  std::string text = object.at(key).get<std::string>();
  if (text.empty()) FailAsMalformed();
  return text;
}

int64_t Number(const json& object, const char* key) {
  const auto number = Optional<double>(object, key);
  if (number < 0 || number > LargestNumber) FailAsMalformed();
  return static_cast<int64_t>(number);
}

// The body may be unparsed when the refusal is not JSON; code and message may then be empty, but
// the status is still reported. The header goes before the body's "__type". For example
// "a.b#ResourceConflictException:x" is cut to "ResourceConflictException", which gives the kind
// DataConflict.
CloudError RefusalOf(const HttpResponse& response, const json& body) {
  const auto text = [&](const char* key) {
    return Has(body, key) && body.at(key).is_string() ? body.at(key).get<std::string>() : "";
  };
  const std::string header = HeaderValue(response.headers, "x-amzn-ErrorType");
  // The code may stand between a namespace with "#" and an address with ":".
  const std::string named = engine::Split(header.empty() ? text("__type") : header, ':').front();
  const ServiceError error{response.status, engine::Split(named, '#').back(),
                           text(Has(body, "message") ? "message" : "Message")};
  return {error.code == CloudProtocol::Conflict ? Kind::DataConflict : Kind::DataStorage,
          fmt::format("The cloud refused: {} {} {}", error.status, error.code, error.message),
          error};
}

template <class Reader>
auto Read(const HttpResult& result, Reader reader) {
  if (result.state != HttpState::Finished) throw CloudError(Kind::Network, result.error);
  // Parsing must not throw here, since a refusal with an unreadable body should still be reported
  // as a refusal. Only a successful reply has to be an object.
  const json body = json::parse(result.response.body, nullptr, /*allow_exceptions=*/false);
  if (!result.response.IsSuccess()) throw RefusalOf(result.response, body);
  if (!body.is_object()) FailAsMalformed();
  // Readers may use at() and get() freely: a missing key or wrong type ends up as malformed. A
  // CloudError thrown by a reader passes through unchanged.
  try {
    return reader(body);
  } catch (const json::exception&) {
    FailAsMalformed();
  }
}

std::vector<Record> RecordsIn(const json& body) {
  std::vector<Record> records;
  if (!Has(body, "Records")) return records;
  for (const json& entry : body.at("Records")) {
    records.push_back({.key = RequiredText(entry, "Key"), .syncCount = Number(entry, "SyncCount")});
    // Without a "Value" the record keeps none, which marks it as removed in the cloud.
    if (Has(entry, "Value")) records.back().value = entry.at("Value").get<std::string>();
  }
  return records;
}

// Guests send no "Logins" key at all. Text that is not UTF-8 gets replacement characters instead
// of making dump throw.
std::string WithLogins(json body, const CloudProtocol::Logins& logins) {
  if (!logins.empty()) body["Logins"] = logins;
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

CloudProtocol::CloudProtocol(const Deployment& deployment)
    : _identityOrigin(deployment.Origin("identityHost")),
      _syncOrigin(deployment.Origin("syncHost")),
      _poolId(deployment.Text("identityPoolId")),
      _region(deployment.Text("identityRegion")) {}

HttpRequest CloudProtocol::IdentityRequest(std::string_view action, std::string body) const {
  return {.method = "POST",
          .url = _identityOrigin + "/",
          .headers = {{"Content-Type", ContentType},
                      {"X-Amz-Target", fmt::format("AWSCognitoIdentityService.{}", action)}},
          .body = std::move(body)};
}

HttpRequest CloudProtocol::SyncRequest(const Session& session, const std::string& dataset,
                                       HttpRequest request) const {
  // The url arrives as a suffix and leaves complete: "/records?lastSyncCount=12" for the dataset
  // "save" ends in "/datasets/save/records?lastSyncCount=12".
  request.url = fmt::format("{}/identitypools/{}/identities/{}/datasets/{}{}", _syncOrigin,
                            PercentEncode(_poolId), PercentEncode(session.identityId),
                            PercentEncode(dataset), request.url);
  if (!request.body.empty()) request.headers.emplace_back("Content-Type", ContentType);
  // Signing comes last, because the signature covers the url, headers and body as they are sent. A
  // change after it would make the service refuse the request.
  SigV4::Sign(request, session.credentials, {_region, "cognito-sync"});
  return request;
}

HttpRequest CloudProtocol::GetId(const Logins& logins) const {
  return IdentityRequest("GetId", WithLogins({{"IdentityPoolId", _poolId}}, logins));
}

std::string CloudProtocol::ReadId(const HttpResult& result) {
  return Read(result, [](const json& body) { return RequiredText(body, "IdentityId"); });
}

HttpRequest CloudProtocol::GetCredentials(const std::string& identityId,
                                          const Logins& logins) const {
  return IdentityRequest("GetCredentialsForIdentity",
                         WithLogins({{"IdentityId", identityId}}, logins));
}

CloudProtocol::Session CloudProtocol::ReadSession(const HttpResult& result) {
  return Read(result, [](const json& body) {
    const json& keys = body.at("Credentials");
    const std::chrono::seconds expiration(Number(keys, "Expiration"));
    // The id is the reply's own, so the session pairs the keys with the identity the service
    // named, even if another was asked for.
    return Session{
        RequiredText(body, "IdentityId"),
        {RequiredText(keys, "AccessKeyId"), RequiredText(keys, "SecretKey"),
         Optional<std::string>(keys, "SessionToken"), std::chrono::sys_seconds(expiration)}};
  });
}

HttpRequest CloudProtocol::ListRecords(const Session& session, const std::string& dataset,
                                       int64_t lastSyncCount, const std::string& page) const {
  QueryValues query{{"lastSyncCount", std::to_string(lastSyncCount)}};
  if (!page.empty()) query["nextToken"] = page;
  return SyncRequest(session, dataset, {.url = "/records?" + BuildQuery(query)});
}

CloudProtocol::Updates CloudProtocol::ReadUpdates(const HttpResult& result) {
  return Read(result, [](const json& body) {
    // The values follow the order in which Updates declares its members. A reply that does not
    // mention existence or deletion describes a dataset that exists and was not deleted. The
    // session token is required because UpdateRecords has to send it back.
    return Updates{RecordsIn(body),
                   Optional<std::vector<std::string>>(body, "MergedDatasetNames"),
                   Number(body, "DatasetSyncCount"),
                   Optional(body, "DatasetExists", true),
                   Optional(body, "DatasetDeletedAfterRequestedSyncCount", false),
                   RequiredText(body, "SyncSessionToken"),
                   Optional<std::string>(body, "NextToken")};
  });
}

HttpRequest CloudProtocol::UpdateRecords(const Session& session, const std::string& dataset,
                                         const std::vector<Record>& records,
                                         const std::string& sessionToken) const {
  json body{{"SyncSessionToken", sessionToken}};
  for (const Record& record : records) {
    // A record without a value becomes a removal. The sync count tells the cloud which version the
    // change grew from.
    json patch{{"Op", record.value ? "replace" : "remove"},
               {"Key", record.key},
               {"SyncCount", record.syncCount}};
    if (record.value) patch["Value"] = *record.value;
    body["RecordPatches"].push_back(std::move(patch));
  }
  // Unlike WithLogins, this dump is strict: a record that is not UTF-8 is refused rather than
  // stored in altered form.
  try {
    return SyncRequest(session, dataset, {.method = "POST", .body = body.dump()});
  } catch (const json::exception&) {
    throw CloudError(Kind::DataStorage, "A record is not UTF-8 text");
  }
}

std::vector<Record> CloudProtocol::ReadRecords(const HttpResult& result) {
  return Read(result, RecordsIn);
}

HttpRequest CloudProtocol::DeleteDataset(const Session& session, const std::string& dataset) const {
  return SyncRequest(session, dataset, {.method = "DELETE"});
}

void CloudProtocol::ReadDeletion(const HttpResult& result) {
  try {
    Read(result, [](const json&) {});
  } catch (const CloudError& error) {
    // This lets a deletion be repeated after its reply was lost. Other refusals and network errors
    // still reach the caller.
    if (!error.HasCode(NotFound)) throw;
  }
}

}  // namespace platform
