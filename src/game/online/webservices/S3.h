// A signed upload of one local file to a storage bucket of the cloud.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "game/Engine.h"
#include "platform/wire/SigV4.h"

namespace Wendrel::AWS::S3 {

// `destPath` begins with "/". The bucket's host is its name, a dot and the deployment's storage
// domain. Neither callback runs after `owner` has gone.
void PutFile(Owner owner, const platform::Credentials& credentials, std::string_view region,
             std::string_view bucket, const std::filesystem::path& srcPath,
             std::string_view destPath, std::function<void()> successCallback,
             std::function<void()> failureCallback, int numRetries);

}  // namespace Wendrel::AWS::S3
