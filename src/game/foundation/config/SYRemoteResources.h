// The addresses of the documents that make up the remote configuration.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Engine.h"

class SYRemoteResources : public Component {
 public:
  using Values = std::map<std::string, std::string>;
  using Resource = std::shared_ptr<Values>;

  static constexpr const char* UrlKey = "url";

  // Made when it is first needed, and kept across scene loads.
  static Ref<SYRemoteResources> Instance();

  void DefineResources();
  Resource DefineVarAndAddToAllVars(std::string name, Values values);

  // By name, in the order of their definition.
  std::vector<std::pair<std::string, Resource>> AllVars;
  Resource Overrides, ActiveBundles, PremiumHorses, PurchaseBehavior, WheelPrizes, RuntimeVars,
      StoreConfig;

 private:
  static inline Ref<SYRemoteResources> _instance;
};
