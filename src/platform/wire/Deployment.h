// The hosts, ids, keys and outward links of one deployment of the game. content/deployment.json
// names and explains them all.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/JsonView.h"

namespace platform {

class Deployment {
 public:
  // The content's settings, with those of `overrides` (when given) in their place, key by key.
  // Throws a ContentError, also for an unknown key and for a value of another kind.
  explicit Deployment(const std::filesystem::path& contentFolder,
                      const std::filesystem::path& overrides = {});

  // All three throw a ContentError when there is no such setting.
  engine::JsonView operator[](std::string_view key) const;
  std::string Text(std::string_view key) const { return (*this)[key].As<std::string>(); }
  // The scheme and the host that `hostKey` names, as in "https://content.stallory.invalid".
  std::string Origin(std::string_view hostKey) const;

  // Whether it is one of the default hosts, which exist only inside the game.
  static bool IsEmbeddedHost(std::string_view host) { return host.ends_with(".stallory.invalid"); }

 private:
  std::map<std::string, engine::JsonView, std::less<>> _settings;
};

}  // namespace platform
