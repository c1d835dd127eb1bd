/*
 * Turns one backend call into a signed HTTPS or HTTP post, by the scheme given. Call first has
 * AWSManager refresh the credentials, and only then does Post write the body, hash it, sign the
 * headers and hand everything to WebApi. Failures before the post go to the same failure callback
 * as those of the transport.
 */
#include "game/online/webservices/ApiGateway.h"

#include <nlohmann/json.hpp>

#include "game/data/save/AWSManager.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WebApi.h"
#include "game/online/webservices/SigningUtils.h"

namespace Wendrel::AWS::ApiGateway {
namespace {

Logger logger("ApiGateway");

void Post(Owner owner, const std::string& host, const std::string& canonicalUri,
          const std::function<Json()>& writeRequest,
          std::function<void(const JsonView&)> successCallback,
          const std::function<void()>& failureCallback, int numRetries, const std::string& scheme) {
  std::string body;
  try {
    // Writing the request may throw; that is caught here, so it ends in the failure callback and
    // nothing is sent.
    body = Utils::WebApi::ToText(writeRequest());
  } catch (const std::exception& e) {
    logger.Error("Could not serialize request for " + canonicalUri);
    logger.Exception(e);
    if (failureCallback) failureCallback();
    return;
  }
  // The hash covers the exact text that is posted. A change to `body` after this point would no
  // longer match the signed hash.
  const std::string payloadHash = SigningUtils::HexEncode(SigningUtils::Hash(body));
  SigningUtils::Headers headers{
      {"content-type", "application/json"}, {"host", host}, {"x-amz-content-sha256", payloadHash}};
  SigningUtils::AddHeaders(AWSManager::Instance->Credentials().CurrentCredentials(),
                           AWSManager::Instance->APIGatewayRegion, Service, "POST", canonicalUri,
                           "", payloadHash, headers);
  Utils::WebApi::Call<JsonView>(scheme + "://" + host + canonicalUri + "?", std::move(body),
                                {headers.begin(), headers.end()}, std::move(owner),
                                std::move(successCallback), failureCallback, numRetries);
}

}  // namespace

void Call(Owner owner, std::string_view host, std::string_view canonicalUri,
          std::function<Json()> writeRequest, std::function<void(const JsonView&)> successCallback,
          std::function<void()> failureCallback, int numRetries, std::string_view scheme) {
  logger.Debug("Refresh Credentials call");
  const std::string uri(canonicalUri);
  // Serves both a failed refresh and a missing manager, and stays silent once the owner has gone.
  const auto refused = [uri, failureCallback, owner] {
    if (!owner) return;
    logger.Error("Failed to refresh AWS credentials before web call to " + uri);
    if (failureCallback) failureCallback();
  };
  if (!AWSManager::Instance) return refused();
  // The refresh may answer after this call has returned, so the host and scheme are copied out of
  // their views.
  AWSManager::Instance->RefreshCredentials(
      [=, host = std::string(host), scheme = std::string(scheme)] {
        if (!owner) return;
        // Tested a second time because the manager may have gone during the refresh, and Post uses
        // it unchecked.
        if (!AWSManager::Instance) return refused();
        Post(owner, host, uri, writeRequest, successCallback, failureCallback, numRetries, scheme);
      },
      refused);
}

}  // namespace Wendrel::AWS::ApiGateway
