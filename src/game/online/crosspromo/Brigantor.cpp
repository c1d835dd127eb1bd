/*
 * Sends game events to the endpoint as query strings, each with a single GET. ReportLaunch and
 * ReportEngagement both go through ReportEvent, which gets the address from BRIGANTOR_EVENT_URL,
 * lays the caller's arguments over three standard parameters and lets BuildUrl join them.
 * CLIENT_APP is shared static state, so Initialize has to run before the first report, or
 * client_app goes out empty. An answer or a failure ends in a log line and never reaches the
 * caller.
 */
#include "game/online/crosspromo/Brigantor.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/Engine.h"
#include "game/foundation/core/Logger.h"
#include "game/foundation/core/WebApi.h"
#include "game/foundation/device/WDNativeUtils.h"
#include "platform/Platform.h"
#include "platform/wire/Url.h"

namespace Wendrel {
namespace {

Logger logger("Brigantor");

constexpr int NumRetries = 0;
constexpr std::string_view UnknownAddress = "0.0.0.0";

void Set(Brigantor::Parameters& parameters, const std::string& key, const std::string& value) {
  const auto found = std::ranges::find_if(
      parameters, [&](const auto& parameter) { return parameter.first == key; });
  if (found != parameters.end()) {
    found->second = value;
  } else {
    parameters.emplace_back(key, value);
  }
}

}  // namespace

Brigantor::Response Brigantor::Response::FromJson(const JsonView& json) {
  if (!json.IsObject()) json.Fail("is not an object");
  return {};
}

void Brigantor::Initialize(std::string_view clientApp) { CLIENT_APP = clientApp; }

void Brigantor::ReportLaunch() { ReportEvent("launch"); }

void Brigantor::ReportEngagement(int64_t score) {
  ReportEvent("engagement", {{"name", "leaderboard_earnings"}, {"value01", std::to_string(score)}});
}

std::string Brigantor::BRIGANTOR_EVENT_URL() {
  const std::string host = platform::Current().Deployment().Text(HostSetting);
  // The setting must be a bare host: the scheme goes in front, and EventPath brings its own
  // leading slash.
  return host.empty() ? "" : "https://" + host + std::string(EventPath);
}

void Brigantor::ReportEvent(const std::string& eventType, const Parameters& args) {
  const std::string endpoint = BRIGANTOR_EVENT_URL();
  if (endpoint.empty()) return;
  Parameters parameters{
      {"type", eventType},
      {"client_app", CLIENT_APP},
      {"ip_address", WDNativeUtils::Instance ? WDNativeUtils::Instance->GetIpAddress()
                                             : std::string(UnknownAddress)}};
  // The caller's arguments come last and win: one named "type" would replace the event type in
  // first place, while "name" and "value01" are appended after ip_address.
  for (const auto& [key, value] : args) Set(parameters, key, value);
  Utils::WebApi::Get<Response>(
      BuildUrl(endpoint, parameters, true), &World::Current().Root(),
      [eventType](const Response&) {
        logger.Debug("Successfully reported " + eventType + " to Brigantor");
      },
      [eventType] { logger.Error("Failed to report " + eventType + " to Brigantor"); }, NumRetries);
}

std::string Brigantor::BuildUrl(std::string url, const Parameters& queryParams,
                                bool encodeQueryParams) {
  if (!queryParams.empty() && !url.ends_with('?')) url += '?';
  // Keys and values are escaped one by one before they are joined, so an '&' or '=' inside a value
  // cannot split a parameter.
  const auto escaped = [&](const std::string& text) {
    return encodeQueryParams ? platform::PercentEncode(text) : text;
  };
  for (size_t i = 0; i < queryParams.size(); ++i) {
    if (i > 0) url += '&';
    url += escaped(queryParams[i].first) + "=" + escaped(queryParams[i].second);
  }
  return url;
}

}  // namespace Wendrel
