// Small helpers of the ads family: the publisher's privacy page, and lists joined for the log.
#pragma once

#include <span>
#include <string>

namespace Ombrel::OBUtils {

// The deployment's privacy page; empty where it names none.
std::string PrivacyPolicyURL();
// Each text followed by a comma: "a,b,".
std::string PrintList(std::span<const std::string> inputArray);

}  // namespace Ombrel::OBUtils
