// The stand-in for the game's backend: identity, sync, the web services and the remote files behind
// one function. The game embeds it, and `stallory-services` puts it behind a Server.
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "platform/wire/Database.h"
#include "platform/wire/Deployment.h"
#include "platform/wire/Http.h"
#include "platform/wire/Url.h"
#include "services/GoogleLogins.h"
#include "services/RemoteFiles.h"
#include "services/Rules.h"

namespace services {

class Backend {
 public:
  struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    platform::Deployment deployment;
  };

  static constexpr std::string_view DatabaseName = "backend.sqlite";
  static constexpr size_t MaxBodyBytes = 4 << 20;

  // Throws a ContentError. The data folder is not touched yet, so the game starts on a full disk.
  explicit Backend(const Options& options);

  // Opens the database before a request needs it. Throws a DatabaseError.
  void Open();

  // Any thread may ask. A request takes effect whole, or is refused in its protocol's words and
  // changes nothing. The host does not matter, since all of them may be one address.
  platform::HttpResponse Handle(const platform::HttpRequest& request);
  // Handle, for as long as this backend lives.
  platform::HttpHandler Handler();

 private:
  using Work = std::function<engine::Json(platform::Database&)>;

  platform::HttpResponse ServeFile(const platform::Url& url) const;
  engine::Json ServeIdentity(const platform::HttpRequest& request);
  engine::Json ServeSync(const platform::HttpRequest& request, const platform::Url& url);
  engine::Json ServeWebService(const platform::HttpRequest& request, const platform::Url& url);
  void RequireOurPool(std::string_view poolId) const;
  engine::Json Transact(const Work& work);

  const std::filesystem::path _databaseFile;
  const std::string _poolId;
  const std::string _identityRegion;
  const std::string _apiRegion;
  const std::string _apiBasePath;
  const Rules _rules;
  const RemoteFiles _files;
  GoogleLogins _logins;
  std::mutex _mutex;
  std::optional<platform::Database> _database;
};

}  // namespace services
