/*
 * Reads a local file whole into memory, signs a PUT for it and sends it through WebApi. A file
 * that cannot be opened fails at once, before anything is signed; otherwise the HTTP answer
 * decides which callback runs.
 */
#include "game/online/webservices/S3.h"

#include <fstream>
#include <sstream>

#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WebApi.h"
#include "game/online/webservices/SigningUtils.h"
#include "platform/Platform.h"

namespace Wendrel::AWS::S3 {
namespace {

Logger logger("S3");

constexpr std::string_view UnsignedPayload = "UNSIGNED-PAYLOAD";

}  // namespace

void PutFile(Owner owner, const platform::Credentials& credentials, std::string_view region,
             std::string_view bucket, const std::filesystem::path& srcPath,
             std::string_view destPath, std::function<void()> successCallback,
             std::function<void()> failureCallback, int numRetries) {
  // Binary mode keeps the bytes as they are; text mode would translate line ends on some
  // platforms.
  std::ifstream file(srcPath, std::ios::binary);
  if (!file) {
    logger.Error("Could not read " + srcPath.filename().string() + " for upload");
    if (failureCallback) failureCallback();
    return;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  // The bucket is part of the host name, so `destPath` alone is the path that gets signed.
  const std::string host =
      std::string(bucket) + "." + platform::Current().Deployment().Text("storageDomain");
  SigningUtils::Headers headers{{"content-type", "application/octet-stream"},
                                {"host", host},
                                {"x-amz-content-sha256", std::string(UnsignedPayload)}};
  // The marker passed here must be the same text as the "x-amz-content-sha256" header. It stands
  // in for a hash, so the contents are not hashed. The host has to be among the headers at this
  // point, as it is part of what is signed.
  SigningUtils::AddHeaders(credentials, region, "s3", "PUT", destPath, "", UnsignedPayload,
                           headers);
  // The HTTP client names the host itself.
  headers.erase("host");
  Utils::WebApi::Put(
      "https://" + host + std::string(destPath) + "?", {headers.begin(), headers.end()},
      contents.str(), std::move(owner),
      [successCallback, failureCallback](const platform::HttpRequest&,
                                         const platform::HttpResponse& response) {
        // An answer with any other status is logged with its body and counts as a failure.
        if (response.IsSuccess()) {
          if (successCallback) successCallback();
          return;
        }
        logger.Error("Got response: " + response.body);
        if (failureCallback) failureCallback();
      },
      failureCallback, numRetries);
}

}  // namespace Wendrel::AWS::S3
