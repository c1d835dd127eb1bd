/*
 * Builds the list of named addresses that WDDynamicData downloads from. DefineResources must run
 * before that list is read, as Instance creates the component with an empty one. Each named member
 * shares its map with the entry in AllVars, so a change made through either is seen by both.
 */
#include "game/foundation/config/SYRemoteResources.h"

#include "engine/scene/Schema.h"
#include "platform/Platform.h"

PLAIN_COMPONENT(SYRemoteResources);

Ref<SYRemoteResources> SYRemoteResources::Instance() {
  if (!_instance) {
    const Ref<Object> object = Object::Create("SYRemoteResources");
    object->KeepAcrossLoads();
    _instance = object->Add<SYRemoteResources>();
  }
  return _instance;
}

void SYRemoteResources::DefineResources() {
  const std::string folder = platform::Current().Deployment().Origin("contentHost") + "/stallory/";
  const auto define = [&](const char* name, const char* path) {
    return DefineVarAndAddToAllVars(name, {{UrlKey, folder + path}});
  };
  // Defining again starts a new list; a Resource kept from before no longer belongs to it.
  AllVars.clear();
  Overrides = define("Overrides", "overrides/2percent.json");
  // WDDynamicData skips addresses that end in "/empty.json", so this entry causes no download.
  ActiveBundles = define("Active Bundles", "empty.json");
  PremiumHorses = define("Premium Horses", "premiumhorses/premiumhorses_base.json");
  PurchaseBehavior = define("Purchase Behavior", "purchasebehaviour/purchasebehaviour_base.json");
  WheelPrizes = define("Wheel Prizes", "wheelprizes/wheelprizes_fixed.json");
  RuntimeVars = define("Runtime Vars", "runtime/runtime_base.json");
  StoreConfig = define("Store Config", "iap/iap_lowpack_bundle_07-17-18.json");
}

SYRemoteResources::Resource SYRemoteResources::DefineVarAndAddToAllVars(std::string name,
                                                                        Values values) {
  return AllVars.emplace_back(std::move(name), std::make_shared<Values>(std::move(values))).second;
}
