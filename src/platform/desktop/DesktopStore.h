// The test store of the desktop. It charges nothing: its sheet, which the game draws, names the
// product and its price and lets the player buy, cancel or have the payment declined. A paid
// transaction is kept in the data folder until the game confirms it, so that one left unfinished
// by a crash is delivered again at the next start, as a phone's store does.
#pragma once

#include <string>
#include <vector>

#include "platform/Tasks.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Settings.h"
#include "platform/store/Store.h"
#include "platform/wire/Deployment.h"

namespace platform {

class DesktopStore : public Store, public engine::Referable {
 public:
  // The file of the transactions that the game has yet to confirm.
  static constexpr std::string_view LedgerFile = "teststore.json";

  DesktopStore(DataFolder& folder, platform::Settings& settings, Tasks& tasks,
               const platform::Deployment& deployment, bool isSimulated);

  void Initialize(std::vector<ProductDefinition> products, engine::Owner owner,
                  StoreListener listener) override;
  bool IsInitialized() const override { return _isInitialized; }
  const std::vector<StoreProduct>& Products() const override { return _products; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  void RestoreTransactions(
      engine::Owner owner,
      std::function<void(bool success, const std::string& message)> done) override;
  void SetPurchaseSheetPresenter(engine::Owner owner, PurchaseSheetPresenter presenter) override;

  // For tests: the transactions paid for and not yet confirmed.
  const std::vector<StoreTransaction>& Unfinished() const { return _unfinished; }

 private:
  void Fail(const std::string& productId, PurchaseFailureReason reason);
  void Answer(const std::string& productId, PurchaseSheet::Answer answer);
  void Deliver(const StoreTransaction& transaction);
  void DeliverUnfinished();
  void ReadLedger();
  // Whether the ledger could be written.
  bool WriteLedger();
  const StoreProduct* Find(const std::string& productId) const;

  DataFolder& _folder;
  Tasks& _tasks;
  engine::Owner _owner;
  StoreListener _listener;
  std::vector<StoreProduct> _products;
  std::vector<StoreTransaction> _unfinished;
  int _nextTransaction = 1;
  bool _isInitialized = false;
  bool _isInitializing = false;
  // A sheet is open.
  bool _isBuying = false;
  engine::Owner _presenterOwner;
  PurchaseSheetPresenter _presenter;
};

}  // namespace platform
