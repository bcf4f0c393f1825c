/*
 * Plays the store for the game: it sends the price list, takes orders, and reports their outcomes
 * as JSON messages. Buy opens an order in the ledger and lets the SDK decide it, and Conclude
 * records the decision and sends it. WatchGame waits for the game's main procedure, then greets it
 * with prices and later with rechecks of orders whose outcome may have been lost. Settle runs in
 * the commit phase and marks an order as done once the game no longer lists it as pending. The
 * ledger survives a restart, while the set of undecided products lives only in memory.
 */
#include "desktop/sdk/TestStore.h"

#include "desktop/sdk/PurchaseSheet.h"
#include "desktop/sdk/StandInSdk.h"
#include "engine/core/Folders.h"
#include "engine/scene/Stage.h"
#include "game/data/Constant.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/rows/StoreRows.h"
#include "game/shell/GameEntry.h"
#include "game/shell/procedures/ProcedureMain.h"
#include "game/shell/time/TimeComponent.h"
#include "runtime/procedures/ProcedureComponent.h"
#include "runtime/settings/SettingComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

using Order = OrderLedger::Order;
using State = OrderLedger::State;
using enum CallBackStatus;

/// The settings flag by which the game shows that it has granted a product that is owned for good. Null for any other.
const char* GrantedKey(int payId) {
    switch (payId) {
        case Constant::IAP::NoviceGiftPID: return Constant::Setting::IsBuyNewBie;
        case Constant::IAP::LevelGiftTier1: return Constant::Purchase1UnlockedKey;
        case Constant::IAP::LevelGiftTier2: return Constant::Purchase2UnlockedKey;
        default: return nullptr;
    }
}

// The type alone is not enough: without a flag to look up there is no telling whether the game has
// granted the product. A true result also means that GrantedKey is not null for this order.
bool IsOwnedForGood(const Order& order) {
    return order.state == State::Paid && order.payType == CorvanePayType::NotConsumable && GrantedKey(order.payId);
}

bool ListsAsPending(const KeyValueStore& settings, int payId) {
    try {
        const auto pending = settings.GetObject<OrderedMap<std::string, int>>(Constant::Setting::IAPurchaseData);
        return pending && pending->Contains(std::to_string(payId));
    } catch (const JsonError&) {
        return false;  // As the game reads it.
    }
}

// Reads the settings file afresh, as the settings in memory may be ahead of it. When there is no
// file, nothing is pending.
bool IsPendingOnDisk(int payId) {
    KeyValueStore stored;
    if (const auto text = ReadFile(Folders::Current().home / SettingComponent::FileName)) stored.Deserialize(*text);
    return ListsAsPending(stored, payId);
}

// Null when the table is not loaded or has no such product. Otherwise it points into the table and
// is not a copy.
const CorvaneShopInfo* FindProduct(int payId) {
    const auto* table = GameEntry::DataTable->FindTable<CorvaneShopInfo>();
    return table ? table->Find([payId](const CorvaneShopInfo& row) { return row.ShopID == payId; }) : nullptr;
}

// A product that is not in the table still gets a record with its id and type, so that a refusal
// can name it.
CorvanePayData RecordOf(int payId, CorvanePayType payType) {
    CorvanePayData record;
    record.mPayId = payId;
    record.mPayType = record.mType = payType;
    if (const CorvaneShopInfo* product = FindProduct(payId)) {
        record.mProductId = product->SKUID;
        record.mPrice = product->LocalPrice;
        record.mPriceAmountMicros = std::llround(product->PriceAmountMicros);
        record.mPriceCurrencyCode = "USD";
    }
    return record;
}

// Any state but Paid becomes a cancellation, so an open order must not be passed in. The order id
// then holds "user_cancelled" instead of the order's own id.
CorvanePayData OutcomeOf(const Order& order) {
    CorvanePayData record = RecordOf(order.payId, order.payType);
    const bool paid = order.state == State::Paid;
    record.mStatus = paid ? CALL_SUCCESS : CALL_CANCEL;
    record.mOrderId = paid ? order.id : "user_cancelled";
    record.mPurchaseTime = order.time;
    record.mQuantity = 1;
    return record;
}

}  // namespace

TestStore::TestStore(StandInSdk& sdk) : _sdk(sdk), _ledger(Folders::Current().home / OrderLedger::FileName) {
    Stage::Current().On(Phase::Commit).Add(this, &TestStore::WatchGame);
}

void TestStore::WatchGame() {
    const auto& procedures = GameEntry::Procedure;
    if (!procedures || !dynamic_cast<ProcedureMain*>(procedures->CurrentProcedure())) return;
    // The procedure component serves as the mark of a game session: when it is another one than
    // was greeted last, the greeting is due again.
    if (_greeted != procedures) Greet();
    // The game would hold a recheck back until it has the network's time, and by then the news might be stale.
    if (_owesRechecks && GameEntry::Time->IsNetTime()) SendRechecks();
}

void TestStore::Greet() {
    _greeted = GameEntry::Procedure;
    _owesRechecks = true;
    // Sheets from the session before no longer count, or their products could not be ordered
    // again.
    _undecided.clear();
    SendPriceList();

    // Behind the settings' own handler, so that an order is settled before the next frame can order the same again.
    Signal<>& commit = Stage::Current().On(Phase::Commit);
    // Removed first, so that a second greeting moves the handler to the end and does not add it
    // twice.
    commit.Remove(this, &TestStore::Settle);
    commit.Add(this, &TestStore::Settle);

    // Unsettled returns copies, which lets Update replace the ledger's list inside the loop.
    for (Order order : Unsettled()) {
        if (order.state != State::Open) continue;
        order.state = State::Cancelled;  // The game ended while its sheet was up.
        _ledger.Update(order);
    }
    // Done before the rechecks, so that a cancelled order which the game does not list as pending
    // is settled now and not reported.
    Settle();
}

void TestStore::SendPriceList() {
    CorvanePayList list;
    list.mType = CorvanePayList::Products;
    auto& products = list.mValue.emplace();
    for (const CorvaneShopInfo& row : GameEntry::DataTable->GetTable<CorvaneShopInfo>())
        products.push_back(
            RecordOf(row.ShopID, GrantedKey(row.ShopID) ? CorvanePayType::NotConsumable : CorvanePayType::InApp));
    _sdk.Send("PaymentDataList", ToJson(list));
}

// Sends two kinds of order: those decided but not settled, and those owned for good whose flag is
// missing from the settings. A settled order for a lasting product is thus sent again if the
// settings were lost, while a settled consumable is not.
void TestStore::SendRechecks() {
    _owesRechecks = false;
    for (const Order& order : _ledger.Orders()) {
        const bool isUnheard = !order.isSettled && order.state != State::Open;
        const bool isUngranted = IsOwnedForGood(order) && !GameEntry::Setting->GetBool(GrantedKey(order.payId));
        if (isUnheard || isUngranted) _sdk.Send("RecheckReturnData", ToJson(OutcomeOf(order)));
    }
}

void TestStore::Settle() {
    if (!GameEntry::Setting) return;
    for (Order order : Unsettled()) {
        if (order.state == State::Open) continue;
        // Both must have dropped the order. If the settings in memory alone counted, a kill before
        // they are saved would bring the pending entry back with no recheck to clear it.
        order.isSettled = !ListsAsPending(*GameEntry::Setting, order.payId) && !IsPendingOnDisk(order.payId);
        if (order.isSettled) _ledger.Update(order);
    }
}

// Refuses an unknown product first, then one that is already owned, and only then opens an order.
// In Manual mode it does nothing, and the ledger stays as it is.
void TestStore::Buy(int payId, CorvanePayType payType) {
    // The game keeps one order for a product, so the answer that is on its way serves this request too.
    if (_sdk.Mode() == SdkMode::Manual || _undecided.contains(payId)) return;

    const CorvaneShopInfo* product = FindProduct(payId);
    if (!product) return Refuse(payId, payType, CALL_FALIED, "item_unavailable");
    if (const Order* owning = OwningOrder(payId)) return Refuse(payId, payType, CALL_BILLING_ALREADY_OWNED, owning->id);
    try {
        const Order order = _ledger.Open(payId, payType);
        _sdk.Decide([product]() -> SdkPanel& { return PurchaseSheet::Show(*product); },
                    {this, [this, order](bool pay) { Conclude(order, pay); }});
        // Entered only when the order is open and its decision is under way, so a failed write
        // leaves the product free to be ordered again. Conclude takes it out.
        _undecided.insert(payId);
    } catch (const std::system_error& error) {
        Refuse(payId, payType, CALL_ERROR, error.what());
    }
}

void TestStore::Conclude(Order order, bool pay) {
    _undecided.erase(order.payId);
    order.state = pay ? State::Paid : State::Cancelled;
    try {
        // The ledger comes before the message: after a kill between the two, the paid order is
        // still unsettled and goes out as a recheck. If the write fails, the game hears of an
        // error and the order stays open in the ledger, to be cancelled at the next greeting.
        _ledger.Update(order);
        _sdk.Send("PaymentReturnData", ToJson(OutcomeOf(order)));
    } catch (const std::system_error& error) {
        Refuse(order.payId, order.payType, CALL_ERROR, error.what());
    }
}

// The reason travels in the order id field, for instance "item_unavailable", or the id of the
// order that already owns the product.
void TestStore::Refuse(int payId, CorvanePayType payType, CallBackStatus status, std::string reason) {
    CorvanePayData record = RecordOf(payId, payType);
    record.mStatus = status;
    record.mOrderId = std::move(reason);
    _sdk.Send("PaymentReturnData", ToJson(record));
}

std::vector<Order> TestStore::Unsettled() const {
    std::vector<Order> orders;
    std::ranges::remove_copy(_ledger.Orders(), std::back_inserter(orders), true, &Order::isSettled);
    return orders;
}

// A paid order blocks another purchase until it is settled, whatever its type; after that, only a
// product owned for good does. The pointer leads into the ledger's list and must not be kept past
// the next change to it.
const Order* TestStore::OwningOrder(int payId) const {
    for (const Order& order : _ledger.Orders()) {
        if (order.payId == payId && order.state == State::Paid && (!order.isSettled || IsOwnedForGood(order)))
            return &order;
    }
    return nullptr;
}

}  // namespace keepsake
