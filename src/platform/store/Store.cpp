/*
 * Maps each failure reason to the spelling of its enumerator, through one overload for
 * initialisation and one for purchases. The views point at string literals, so they stay valid for
 * the whole run.
 */
#include "platform/store/Store.h"

namespace platform {

std::string_view NameOf(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
      return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
      return "AppNotKnown";
  }
  // Reached only by a value outside the enumeration. Without a default label, a compiler can warn
  // when a new reason has no case.
  return "Unknown";
}

std::string_view NameOf(PurchaseFailureReason reason) {
  switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
      return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
      return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
      return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
      return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
      return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
      return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
      return "DuplicateTransaction";
    // Listed although the fallback gives the same text, so that the switch covers the whole
    // enumeration.
    case PurchaseFailureReason::Unknown:
      return "Unknown";
  }
  return "Unknown";
}

}  // namespace platform
