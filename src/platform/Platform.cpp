/*
 * Lists the living platforms in the order they were made. Current gives the first, and when that
 * one is destroyed the next in line takes its place.
 */
#include "platform/Platform.h"

#include <stdexcept>
#include <vector>

namespace platform {
namespace {

std::vector<Platform*> platforms;

}  // namespace

Platform::Platform() { platforms.push_back(this); }

Platform::~Platform() { std::erase(platforms, this); }

Platform& Current() {
  if (platforms.empty()) throw std::logic_error("there is no platform");
  return *platforms.front();
}

}  // namespace platform
