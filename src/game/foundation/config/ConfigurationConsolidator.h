// Downloads several documents and merges their top-level keys into one configuration. A document
// that fails adds nothing, and a key that two documents carry is left out.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/JsonView.h"
#include "engine/base/Ref.h"

namespace Wendrel {

class ConfigurationConsolidator : public engine::Referable {
 public:
  using Callback = std::function<void(const engine::JsonView&)>;

  // The callback comes after the last reply, and may destroy the consolidator.
  ConfigurationConsolidator(std::vector<std::string> sourceUrls, Callback onConsolidatedCallback);

  void Consolidate();
  // Nothing stands for a failure, as does a document that is no object.
  void HandleRetrievedConfiguration(const std::string& sourceUrl,
                                    const std::optional<engine::JsonView>& configuration);

 private:
  void Download(const std::string& url);
  engine::JsonView Merge() const;

  std::mutex _lockObj;
  size_t _numberOfDownloadsComplete = 0;
  std::vector<engine::JsonView> _retrievedConfigurations;
  std::map<std::string, std::vector<std::string>> _rootKeyRequestingResources;
  std::vector<std::string> _sourceUrls;
  Callback _callback;
};

}  // namespace Wendrel
