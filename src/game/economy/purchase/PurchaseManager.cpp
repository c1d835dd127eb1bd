/*
 * Takes one real-money purchase from a button press to a granted and confirmed transaction.
 * Purchase stores the request in fields, TryPurchase copies its ids and goods to the settings and
 * calls the store, and the answer returns through the events of WDIAPManager to the success
 * handler or to Fail. The success handler reads the request from the settings, not the fields, so
 * a delivery can be matched in a later run. After the grant a routine watches the stored save and
 * calls Confirm once the transaction is listed there.
 */
#include "game/economy/purchase/PurchaseManager.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/data/player/Resource.h"
#include "game/data/player/ResourceManager.h"
#include "game/data/player/UserDataManager.h"
#include "game/data/player/UserHorseManager.h"
#include "game/data/save/CognitoStorageStrategy.h"
#include "game/data/save/PersistentData.h"
#include "game/economy/purchase/IAPPlugin.h"
#include "game/economy/purchase/TestStoreSheet.h"
#include "game/economy/purchase/WDIAPManager.h"
#include "game/economy/store/WDStoreItemManager.h"
#include "game/economy/wheel/WheelSpinPopupScript.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/config/WDRuntime.h"
#include "game/foundation/core/NumberFormat.h"
#include "game/foundation/localisation/iLoc.h"
#include "game/ui/InputLock.h"
#include "game/ui/ScreenManager.h"
#include "platform/Platform.h"

namespace Managers {

PLAIN_COMPONENT(PurchaseManager);
namespace {

constexpr std::string_view LastProductIdKey = "purchase.lastProductId";
constexpr std::string_view LastStoreItemIdKey = "purchase.lastStoreItemId";
constexpr float SaveCheckSeconds = 0.1f;
// A premium coat is worn by a horse of this breed.
constexpr std::string_view HybridBreed = "hybrid";

// Texts that the store's own answers may carry in place of a price.
bool IsUsablePrice(std::string_view price) {
  // WDIAPManager answers "---" while the store is not ready or does not list the product, so that
  // text must stay among those refused here.
  return !(price.empty() || price == "---" || price == "$" || price == "$0.01" || price == " $");
}

// Puts the separator before every id but the first, so "a" and "b" give "a;b". Callers remove
// empty ids beforehand.
std::string JoinIds(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ";") + id;
  return text;
}

void ShowFailurePopup(const LocalizedString& body) {
  if (ScreenManager::Instance) ScreenManager::Instance->CreateMiniPopup(body, PopupButton("OK"));
}

}  // namespace

void PurchaseManager::WDAwake() {
  Instance = this;
  if (!IAPPlugin::Instance) GetObject().Add<IAPPlugin>();
  // Subscribed before Initialize runs, so that an answer given during that call is heard.
  WDIAPManager::OnPurchaseSuccess.Subscribe(this, &PurchaseManager::OnPurchaseSuccessHandler);
  WDIAPManager::OnPurchaseFailure.Subscribe(
      this, [this](const std::string& reason) { OnPurchaseFailureHandler(reason); });
  platform::Current().Store().SetPurchaseSheetPresenter(
      this, [this](const platform::PurchaseSheet& sheet,
                   std::function<void(platform::PurchaseSheet::Answer)> answer) {
        ShowPurchaseSheet(sheet, std::move(answer));
      });
  const auto ids = WDStoreItemManager::Instance ? WDStoreItemManager::Instance->GetAllProductIds()
                                                : std::vector<std::string>();
  WDIAPManager::Initialize(ids, [this](const std::string& reason) { OnInitFailure(reason); });
}

void PurchaseManager::OnDestroy() {
  WDIAPManager::OnPurchaseSuccess.Unsubscribe(this);
  WDIAPManager::OnPurchaseFailure.Unsubscribe(this);
  // A newer manager may have taken the place already, and its pointer must not be cleared.
  if (Instance == this) Instance = nullptr;
}

void PurchaseManager::OnInitFailure(const std::string& reason) {
  Logger.Warning("In-app purchases failed to initialise: " + reason);
  if (ScreenManager::Instance)
    ScreenManager::Instance->CreateMiniPopup(iLoc::T("PURCHASES_INIT_FAILED"), PopupButton("OKAY"));
}

// Only stores the request and settles whether to ask first; nothing reaches the store or the
// settings before TryPurchase. Without an item it returns before touching the fields, so a request
// still waiting for its confirmation stays intact.
void PurchaseManager::Purchase(std::shared_ptr<WDStoreItem> item, std::string purchaseLocation,
                               OwnedAction onConfirmationDecline,
                               SuccessCallback onPurchaseSuccessCb,
                               FailureCallback onPurchaseFailureCb, PurchaseGoods goods) {
  AudioManager::ButtonSound();
  if (!item) {
    if (ScreenManager::Instance) {
      ScreenManager::Instance->CreateMiniPopup(
          iLoc::T("popupPurchaseFailed") + LocalizedString::Verbatim(" NO ITEM FOUND."),
          PopupButton("OKAY"), std::move(onConfirmationDecline));
    }
    return;
  }
  _itemToPurchase = std::move(item);
  _purchaseLocation = std::move(purchaseLocation);
  _goodsToPurchase = std::move(goods);
  _onPurchaseSuccessCb = std::move(onPurchaseSuccessCb);
  _onPurchaseFailureCb = std::move(onPurchaseFailureCb);
  // Asks whenever the setting cannot be read; only a present behaviour with confirm_purchases off
  // skips the question.
  const bool asks = !WDRuntime::Instance || !WDRuntime::Instance->PurchaseBehaviour ||
                    WDRuntime::Instance->PurchaseBehaviour->confirm_purchases;
  if (!asks) return TryPurchase();
  if (!ScreenManager::Instance) return;
  // The button carries no item of its own: TryPurchase buys whatever the fields hold when it is
  // pressed.
  ScreenManager::Instance->CreateMiniPopup(
      iLoc::T("lblPurchaseConfirmation", {"item", _itemToPurchase->LocalizedTitle().ToString()}),
      BetterPopupButton("YES", this, [this] { TryPurchase(); }), std::move(onConfirmationDecline));
}

void PurchaseManager::TryPurchase() {
  if (!_itemToPurchase) return;
  const WDStoreItem& item = *_itemToPurchase;
  // The lock and the flag must be set before AttemptPurchase, which can fail before it returns:
  // Fail unlocks and shows its popup only when the flag is set.
  Utils::InputLock::Lock(iLoc::T("lockStartingPurchase"), /*timeScale=*/0.0f);
  _isPurchasing = true;
  SetLastProductId(item.productId);
  SetLastStoreItemId(item.storeItemId);
  platform::Settings& settings = platform::Current().Settings();
  settings.SetString(LastGoodsKey, _goodsToPurchase.ToText());
  // On the disk before the store can take the payment.
  settings.Save();
  ResourceList resources;
  if (item.cash > 0)
    resources.Resources.push_back(
        {ResourceType::Soft, std::string(ResourceManager::Currency::Cash), item.cash});
  if (item.premium > 0)
    resources.Resources.push_back(
        {ResourceType::Hard, std::string(ResourceManager::Currency::Premium), item.premium});
  if (item.energy > 0)
    resources.Resources.push_back(
        {ResourceType::Item, std::string(ResourceManager::Currency::Energy), item.energy});
  // Kept last, since a refusal arrives as an event inside this call, and Fail has then already
  // released the lock and dropped the callbacks.
  WDIAPManager::AttemptPurchase(item.productId, resources, _purchaseLocation);
}

// Runs for a fresh purchase and for one left over from an earlier run. The checks that can refuse
// come before the first change to the player, so a refused delivery grants nothing. Repeats are
// recognised by the ids in memory for this run and by IsGrantSaved for earlier ones.
void PurchaseManager::OnPurchaseSuccessHandler(const std::string& productId,
                                               bool wasCompletelyVerified,
                                               const std::string& transactionId) {
  // Delivered again while its grant waits for the save: it has been granted.
  if (_grantedTransactions.contains(transactionId)) return;
  // Refused deliveries are left unfinished at the store, and come again at the next start.
  if (productId != GetLastProductId()) return Fail("purchaseError_storeOutOfSync");
  if (!WDStoreItemManager::Instance) return Fail("purchaseError_storeManagerIsNull");
  const auto item = WDStoreItemManager::Instance->GetWDStoreItemByItemId(GetLastStoreItemId());
  // The item id picks the store item, and its product id must still match the delivery, so an item
  // that now sells under another product is refused.
  if (!item || item->productId != productId) return Fail("purchaseError_storeItemIsNull");
  User* user = UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;

  // Only a purchase started in this run holds the lock. This stands after the checks because Fail
  // needs the flag still set to unlock and tell the player.
  if (std::exchange(_isPurchasing, false)) Utils::InputLock::Unlock(/*force=*/true, 1);
  // Granted by an earlier run, which ended before the store heard of it.
  if (IsGrantSaved(transactionId, user)) {
    _grantedTransactions.insert(transactionId);
    Confirm(transactionId);
    _onPurchaseSuccessCb = {};
    _onPurchaseFailureCb = {};
    return;
  }

  if (wasCompletelyVerified && user) {
    // costUsd counts cents: an item of 499 raises the total by 499, which stands for $4.99.
    user->SetTotalIAPSpend(user->totalIAPSpend() + item->costUsd);
    UserDataManager::Instance->SetIAPSpendMaxIfHighest(item->costUsd);
  }
  if (item->singlePurchaseOnly) {
    const auto now = Wendrel::Utils::DateTime::Now();
    item->actualExpirationDate = now;
    platform::Current().Settings().SetString(item->storeItemId, now.ToString());
  }
  GrantPurchasedItems(*item);
  // Noted with the request that this delivery answers, in this run or an earlier one.
  GrantGoods(PurchaseGoods::Parse(platform::Current().Settings().GetString(LastGoodsKey)),
             transactionId);
  // In the same save as the grant.
  if (user) user->AddGrantedTransaction(transactionId);
  _grantedTransactions.insert(transactionId);
  // The routine gives up at its first look if the user does not list the transaction, so
  // AddGrantedTransaction has to come before it.
  StartRoutine(ConfirmOnceSaved(transactionId));

  // Taken out of the field before the event, so a listener that starts another purchase does not
  // have its new callbacks called or cleared here.
  const SuccessCallback onSuccess = std::exchange(_onPurchaseSuccessCb, {});
  _onPurchaseFailureCb = {};
  OnPurchaseSuccess.Raise(item);
  if (onSuccess) onSuccess.action(item);
}

// Polls until the stored record lists the transaction, or until the user in memory no longer does.
// The id is taken by value because the routine outlives the call that started it.
Routine PurchaseManager::ConfirmOnceSaved(std::string transactionId) {
  using Stallory::Storage::CognitoStorageStrategy;
  const auto lists = [&transactionId](const std::vector<std::string>& ids) {
    return std::ranges::find(ids, transactionId) != ids.end();
  };
  std::string seenHash;
  while (true) {
    // A record that took the place of ours, such as the cloud's, was never granted this one: the
    // store keeps it, and delivers it again at the next start.
    const User* user =
        UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;
    if (!user || !lists(user->grantedTransactions())) {
      _grantedTransactions.erase(transactionId);
      co_return;
    }
    // The record is read only when its hash has changed since the last look, so rounds in which
    // nothing new was stored skip the lookup.
    if (std::string hash = CognitoStorageStrategy::StoredHash(); hash != seenHash) {
      seenHash = std::move(hash);
      const auto stored = CognitoStorageStrategy::StoredRecord();
      if (stored && stored->user && stored->user->grantedTransactions &&
          lists(*stored->user->grantedTransactions))
        break;
    }
    // Real time, so the wait goes on while the game is paused.
    co_await RealSeconds(SaveCheckSeconds);
  }
  Confirm(transactionId);
}

// Tells the store first and clears the notes afterwards. If the game ends in between, the notes
// are still there, and IsGrantSaved recognises the transaction should it come again.
void PurchaseManager::Confirm(const std::string& transactionId) {
  WDIAPManager::ConfirmPendingPurchase(transactionId);
  platform::Settings& settings = platform::Current().Settings();
  std::vector<std::string> owing = Split(settings.GetString(SpinTransactionsKey), ';');
  // With "t1;t2" stored, confirming t1 leaves "t2", and confirming t2 then deletes the key. The
  // count of owed spins is not touched, since the wheel may still have to pay.
  if (std::erase(owing, transactionId) > 0) {
    std::erase(owing, "");
    if (owing.empty()) {
      settings.Delete(SpinTransactionsKey);
    } else {
      settings.SetString(SpinTransactionsKey, JoinIds(owing));
    }
    settings.Save();
  }
  auto noted = NotedGrants();
  if (noted.erase(transactionId)) StoreNotedGrants(noted);
  if (UserDataManager::Instance && UserDataManager::Instance->userData)
    UserDataManager::Instance->userData->RemoveGrantedTransaction(transactionId);
}

bool PurchaseManager::IsGrantSaved(const std::string& transactionId, const User* user) {
  if (!user) return false;
  if (std::ranges::find(user->grantedTransactions(), transactionId) !=
      user->grantedTransactions().end())
    return true;
  // Noted by a run from before the save listed its grants: the save holds the grant when it holds
  // the spending that came with it.
  const auto noted = NotedGrants();
  const auto spent = noted.find(transactionId);
  // For a note "t1=1497", a save with a total spending of 1497 or 1996 holds the grant, while one
  // with 998 does not, and t1 is granted again.
  return spent != noted.end() && user->totalIAPSpend() >= spent->second;
}

std::map<std::string, int> PurchaseManager::NotedGrants() {
  std::map<std::string, int> granted;
  for (const std::string& entry :
       Split(platform::Current().Settings().GetString(GrantedTransactionsKey), ';')) {
    // The last '=' is the divider, so an id may contain one itself: "a=b=499" gives the id "a=b"
    // and 499.
    const size_t equals = entry.rfind('=');
    if (equals == std::string::npos) continue;
    int spend = 0;
    const std::string number = entry.substr(equals + 1);
    // An entry whose number is missing or does not fit an int is skipped, not read as zero; with
    // zero, a save without any spending would count as holding the grant.
    if (std::from_chars(number.data(), number.data() + number.size(), spend).ec != std::errc())
      continue;
    granted[entry.substr(0, equals)] = spend;
  }
  return granted;
}

// Writes the form that NotedGrants reads: 499 for a and 998 for b become "a=499;b=998". An empty
// map deletes the key.
void PurchaseManager::StoreNotedGrants(const std::map<std::string, int>& granted) {
  std::string text;
  for (const auto& [transaction, spend] : granted) {
    if (!text.empty()) text += ";";
    text += transaction + "=" + std::to_string(spend);
  }
  platform::Settings& settings = platform::Current().Settings();
  if (text.empty()) {
    settings.Delete(GrantedTransactionsKey);
  } else {
    settings.SetString(GrantedTransactionsKey, text);
  }
  // On the disk before anything else happens, so that a crash cannot forget it.
  settings.Save();
}

void PurchaseManager::OnPurchaseFailureHandler(const std::string& reason,
                                               const std::string& /*additionalErrorInfo*/) {
  OnPurchaseFailureHandler(reason);
}

void PurchaseManager::OnPurchaseFailureHandler(const std::string& reason) { Fail(reason); }

// The reason doubles as the localisation key for the popup, so a new reason needs a text of its
// own. It is logged before the flag is looked at, so a refusal nobody waits for still leaves a
// trace.
void PurchaseManager::Fail(const std::string& reason) {
  Logger.Error("OnPurchaseFailure: " + reason);
  // A delivery that nobody is waiting for, such as one left from an earlier run, troubles the
  // player with nothing and leaves the locks of others alone.
  if (!std::exchange(_isPurchasing, false)) return;
  Utils::InputLock::Unlock(/*force=*/true, 1);
  const LocalizedString why = iLoc::T(reason);
  ShowFailurePopup(iLoc::T("popupPurchaseFailed") + LocalizedString::Verbatim(" ") + why);
  const FailureCallback onFailure = std::exchange(_onPurchaseFailureCb, {});
  _onPurchaseSuccessCb = {};
  OnPurchaseFailure.Raise(_itemToPurchase, why);
  if (onFailure) onFailure.action(_itemToPurchase, why);
}

void PurchaseManager::GrantPurchasedItems(const WDStoreItem& storeItem) {
  const auto category = ResourceManager::Category::IAP;
  const std::string& id = storeItem.storeItemId;
  if (ResourceManager::Instance) {
    if (storeItem.premium > 0)
      ResourceManager::Instance->AddPremium(storeItem.premium, category, id);
    if (storeItem.cash > 0) ResourceManager::Instance->AddCash(storeItem.cash, category, id);
    if (storeItem.energy > 0) ResourceManager::Instance->AddEnergy(storeItem.energy, category, id);
  }
  if (storeItem.HasTag(WDStoreItemTag::horse_texture) && UserDataManager::Instance &&
      UserDataManager::Instance->userData)
    UserDataManager::Instance->userData->AddPurchasedHorseTexture(id);
  Stallory::Storage::PersistentData::SetDirty(true);
}

void PurchaseManager::GrantGoods(const PurchaseGoods& goods, const std::string& transactionId) {
  switch (goods.kind) {
    case PurchaseGoods::Kind::None:
      return;
    case PurchaseGoods::Kind::EnergyRefill:
      if (ResourceManager::Instance)
        ResourceManager::Instance->RefillEnergy(ResourceManager::Category::IAP, "energyRefill");
      break;
    case PurchaseGoods::Kind::HorseTrade: {
      const auto horse =
          UserHorseManager::Instance ? UserHorseManager::GetHorseByTier(goods.tier) : nullptr;
      User* user = UserDataManager::Instance ? UserDataManager::Instance->userData.get() : nullptr;
      if (!horse || !user) {
        Logger.Error(fmt::format("No horse of tier {} to take the traded coat {}", goods.tier,
                                 goods.premiumHorse));
        return;
      }
      horse->SetBreed(std::string(HybridBreed));
      horse->SetHorsecolor(goods.premiumHorse);
      user->AddPurchasedHorseTexture(goods.premiumHorse);
      user->AddUnlockedHorseTexture(goods.premiumHorse);
      UserHorseManager::RaiseDataChanged();
      break;
    }
    case PurchaseGoods::Kind::WheelSpin: {
      // Owed until the wheel has paid its prize, once for each transaction: the spin and the
      // transaction that owes it reach the disk in one go.
      platform::Settings& settings = platform::Current().Settings();
      std::vector<std::string> owing = Split(settings.GetString(SpinTransactionsKey), ';');
      std::erase(owing, "");
      // The settings can be ahead of the save: if the save was lost after this ran, the
      // transaction returns and is granted again, but its spin is already owed.
      if (std::ranges::find(owing, transactionId) != owing.end()) break;
      owing.push_back(transactionId);
      settings.SetString(SpinTransactionsKey, JoinIds(owing));
      const std::string_view owed = PrizeWheel::WheelSpinPopupScript::OwedSpinsKey;
      // A negative count is taken as zero, so -1 becomes 1 and 2 becomes 3.
      settings.SetInt(owed, std::max(0, settings.GetInt(owed)) + 1);
      settings.Save();
      break;
    }
  }
  Stallory::Storage::PersistentData::SetDirty(true);
}

std::string PurchaseManager::GetLastProductId() {
  return platform::Current().Settings().GetString(LastProductIdKey);
}
// Does not save; TryPurchase saves once after both ids and the goods are set.
void PurchaseManager::SetLastProductId(const std::string& id) {
  platform::Current().Settings().SetString(LastProductIdKey, id);
}
std::string PurchaseManager::GetLastStoreItemId() {
  return platform::Current().Settings().GetString(LastStoreItemIdKey);
}
void PurchaseManager::SetLastStoreItemId(const std::string& id) {
  platform::Current().Settings().SetString(LastStoreItemIdKey, id);
}

std::string PurchaseManager::GetLocalizedPriceString(const std::string& productId) {
  std::string price = WDIAPManager::GetLocalizedPriceString(productId);
  if (IsUsablePrice(price)) return price;
  const auto item = WDStoreItemManager::Instance
                        ? WDStoreItemManager::Instance->GetWDStoreItemByProductId(productId)
                        : nullptr;
  if (!item || item->costUsd <= 0) return price;
  Logger.Warning("Failed to localize price on " + productId);
  // Dividing by 100.0 keeps the cents: 499 becomes 4.99, where a whole-number division would give
  // 4.
  return NumberFormat::Format(item->costUsd / 100.0, "C");
}

void PurchaseManager::ShowPurchaseSheet(
    const platform::PurchaseSheet& sheet,
    std::function<void(platform::PurchaseSheet::Answer)> answer) {
  TestStoreSheet::Show(sheet, std::move(answer));
}

}  // namespace Managers
