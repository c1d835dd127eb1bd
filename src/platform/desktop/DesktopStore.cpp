/*
 * Runs a purchase from the sheet's answer to the game's confirmation, with a JSON ledger written
 * at both ends. The constructor loads the ledger, and Initialize sets the products and then
 * delivers whatever the ledger still held. InitiatePurchase opens the sheet, Answer records a
 * bought transaction, and Deliver hands it to the listener. It leaves _unfinished only through
 * ConfirmPendingPurchase, whether the listener completes it at once or the game confirms it later.
 * Purchase failures reach the listener through _tasks.Later, not from inside the call that failed.
 */
#include "platform/desktop/DesktopStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace platform {
namespace {

// 499 becomes "$4.99"; the cents are padded to two digits, so 5 becomes "$0.05".
std::string DollarPrice(int cents) { return fmt::format("${}.{:02}", cents / 100, cents % 100); }

}  // namespace

DesktopStore::DesktopStore(DataFolder& folder, platform::Settings&, Tasks& tasks,
                           const platform::Deployment&, bool)
    : _folder(folder), _tasks(tasks) {
  ReadLedger();
}

// Runs in the constructor, before any transaction can be added. With no ledger, or one that cannot
// be read, the list stays empty and numbering starts at 1.
void DesktopStore::ReadLedger() {
  std::optional<std::string> text;
  try {
    text = _folder.Read(LedgerFile);
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("The test store cannot read its ledger: {}", error.what()));
  }
  if (!text) return;
  // A syntax error gives a discarded value instead of an exception. That value is no object, so
  // broken JSON and JSON of the wrong shape end in the same handler below.
  const nlohmann::json ledger = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  try {
    if (!ledger.is_object()) throw std::runtime_error("not an object");
    _nextTransaction = ledger.at("next").get<int>();
    for (const nlohmann::json& entry : ledger.at("unfinished")) {
      _unfinished.push_back(
          {entry.at("transactionId").get<std::string>(), entry.at("productId").get<std::string>()});
    }
  } catch (const std::exception& error) {
    // Paid transactions may be in it, so it is kept aside rather than overwritten.
    engine::Log::Error(fmt::format("The test store's ledger is damaged: {}", error.what()));
    // Entries read before the bad one go too, so a damaged list is never half used. If "next" was
    // read before the damage showed, that number stays in force.
    _unfinished.clear();
    // Takes the first free name: with "teststore.json.damaged-1" already there, the copy becomes
    // "teststore.json.damaged-2", and earlier copies survive.
    for (int n = 1;; ++n) {
      const std::string aside = fmt::format("{}.damaged-{}", LedgerFile, n);
      if (_folder.Exists(aside)) continue;
      // The copy is written before the ledger is deleted, so the text is on disk under at least
      // one name throughout.
      _folder.Replace(aside, *text);
      _folder.Delete(LedgerFile);
      break;
    }
  }
}

// Writes the whole state each time, so callers change _unfinished first and undo that change when
// this returns false.
bool DesktopStore::WriteLedger() {
  nlohmann::json unfinished = nlohmann::json::array();
  for (const StoreTransaction& transaction : _unfinished) {
    unfinished.push_back(
        {{"transactionId", transaction.transactionId}, {"productId", transaction.productId}});
  }
  const nlohmann::json ledger = {{"next", _nextTransaction}, {"unfinished", unfinished}};
  try {
    _folder.Replace(LedgerFile, ledger.dump(1));
    return true;
  } catch (const std::exception& error) {
    engine::Log::Warning(fmt::format("The test store cannot write its ledger: {}", error.what()));
    return false;
  }
}

void DesktopStore::Initialize(std::vector<ProductDefinition> products, engine::Owner owner,
                              StoreListener listener) {
  // A call during or after a successful start is ignored, its listener included. A start that
  // failed for want of products clears _isInitializing and may be tried again.
  if (_isInitialized || _isInitializing) return;
  _isInitializing = true;
  _owner = owner;
  _listener = std::move(listener);
  std::vector<StoreProduct> known;
  for (const ProductDefinition& product : products) {
    // Of several definitions with the same id, the first one counts.
    if (std::ranges::any_of(known, [&](const StoreProduct& p) { return p.id == product.id; }))
      continue;
    known.push_back({product.id, product.id, product.defaultTitle,
                     DollarPrice(product.defaultPriceCents), /*availableToPurchase=*/true});
  }
  // The lambda is mutable so that the product list can be moved out of it rather than copied.
  _tasks.Later(owner, [this, known = std::move(known)]() mutable {
    _isInitializing = false;
    if (known.empty()) {
      if (_listener.onInitializeFailed) {
        _listener.onInitializeFailed(InitializationFailureReason::NoProductsAvailable,
                                     "No products were registered");
      }
      return;
    }
    // The products and the flag are set before the listener hears of it, so onInitialized can
    // already start a purchase. Old transactions follow after that, when the game knows the store
    // is ready.
    _products = std::move(known);
    _isInitialized = true;
    if (_listener.onInitialized) _listener.onInitialized();
    DeliverUnfinished();
  });
}

// The pointer refers into _products, which is not changed again once the store is initialized.
const StoreProduct* DesktopStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found == _products.end() ? nullptr : &*found;
}

void DesktopStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
  _tasks.Later(_owner, [this, productId, reason] {
    if (_listener.onPurchaseFailed) _listener.onPurchaseFailed(productId, reason);
  });
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
  if (!_isInitialized) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  const StoreProduct* product = Find(productId);
  if (!product || !product->availableToPurchase)
    return Fail(productId, PurchaseFailureReason::ProductUnavailable);
  if (_isBuying) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  // As a phone's store: a product is bought again only once its last purchase is finished.
  if (std::ranges::find(_unfinished, productId, &StoreTransaction::productId) != _unfinished.end())
    return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
  if (!_presenter || !_presenterOwner) {
    engine::Log::Warning("The test store has no sheet to ask the player with");
    return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
  }
  // Set before the presenter runs, because Answer drops any answer that arrives while this is
  // false. A presenter that answers at once is thus handled like one that answers later.
  _isBuying = true;
  const PurchaseSheet sheet{productId, product->localizedTitle, product->localizedPriceString};
  // The answer may come from a sheet that outlives this store; `alive` says whether it has.
  const engine::Owner self = this;
  _presenter(sheet, [this, self, productId](PurchaseSheet::Answer answer) {
    if (self) Answer(productId, answer);
  });
}

void DesktopStore::Answer(const std::string& productId, PurchaseSheet::Answer answer) {
  // Once a sheet has been answered, a further answer finds the flag cleared and cannot buy a
  // second time.
  if (!_isBuying) return;
  _isBuying = false;
  switch (answer) {
    case PurchaseSheet::Answer::Cancel:
      return Fail(productId, PurchaseFailureReason::UserCancelled);
    case PurchaseSheet::Answer::Decline:
      return Fail(productId, PurchaseFailureReason::PaymentDeclined);
    case PurchaseSheet::Answer::Buy:
      break;
  }
  // With _nextTransaction at 1 this is "test-1", and the ledger then stores 2 as "next", so ids go
  // on from there in the next run.
  const StoreTransaction transaction{fmt::format("test-{}", _nextTransaction), productId};
  // The number is not given back when the write fails: after a failed "test-1" the next attempt is
  // "test-2".
  ++_nextTransaction;
  // Added before the write, since WriteLedger stores what _unfinished holds.
  _unfinished.push_back(transaction);
  if (!WriteLedger()) {
    // Not recorded, so not paid either.
    _unfinished.pop_back();
    return Fail(productId, PurchaseFailureReason::Unknown);
  }
  // The game hears of the purchase only after the ledger has it, so a crash in between loses
  // nothing that was paid.
  _tasks.Later(_owner, [this, transaction] { Deliver(transaction); });
}

void DesktopStore::Deliver(const StoreTransaction& transaction) {
  // Confirmed in the meantime, by an earlier delivery of the same one.
  if (std::ranges::find(_unfinished, transaction.transactionId, &StoreTransaction::transactionId) ==
      _unfinished.end())
    return;
  // Without a handler the transaction stays unfinished and in the ledger.
  if (!_listener.processPurchase) return;
  // Any result other than Complete leaves the transaction waiting until the game calls
  // ConfirmPendingPurchase itself.
  if (_listener.processPurchase(transaction) == PurchaseProcessingResult::Complete)
    ConfirmPendingPurchase(transaction.transactionId);
}

void DesktopStore::DeliverUnfinished() {
  // Goes through a copy, because Deliver can confirm a transaction and so erase it from
  // _unfinished during the loop.
  for (const StoreTransaction& transaction : std::vector(_unfinished)) Deliver(transaction);
}

void DesktopStore::ConfirmPendingPurchase(const std::string& transactionId) {
  const auto found =
      std::ranges::find(_unfinished, transactionId, &StoreTransaction::transactionId);
  // An unknown or already confirmed id is ignored, so confirming twice does no harm.
  if (found == _unfinished.end()) return;
  // Copied first, as erasing invalidates the iterator and the transaction may have to be put back.
  const StoreTransaction confirmed = *found;
  _unfinished.erase(found);
  // Still unfinished for the next run if the disk refuses; the game knows it has granted it.
  if (!WriteLedger()) _unfinished.push_back(confirmed);
}

void DesktopStore::RestoreTransactions(
    engine::Owner owner, std::function<void(bool success, const std::string& message)> done) {
  _tasks.Later(owner, [this, done = std::move(done)] {
    if (!_isInitialized) {
      if (done) done(false, "The test store is not initialised");
      return;
    }
    DeliverUnfinished();
    // Counted after the delivery: if two were waiting and the game completed one, the message is
    // "1 unfinished".
    if (done) done(true, fmt::format("{} unfinished", _unfinished.size()));
  });
}

void DesktopStore::SetPurchaseSheetPresenter(engine::Owner owner,
                                             PurchaseSheetPresenter presenter) {
  // InitiatePurchase checks both the owner and the presenter, and without either it fails as
  // PurchasingUnavailable.
  _presenterOwner = std::move(owner);
  _presenter = std::move(presenter);
}

}  // namespace platform
