/*
 * Keeps the orders in memory and in a JSON file. Open and Update change a copy of the list and
 * pass it to Write, which replaces the list in memory only once the file is written.
 */
#include "desktop/sdk/OrderLedger.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace keepsake {

OrderLedger::OrderLedger(Path file) : _file(std::move(file)) {
    try {
        if (auto stored = FromJson<std::vector<Order>>(ReadFile(_file).value_or(""))) _orders = std::move(*stored);
    } catch (const JsonError& error) {
        Log::Error(Format("Can not read '{0}': {1}", _file.string(), error.what()));
    }
}

int OrderLedger::PaidCount(int payId) const {
    const auto isPaid = [payId](const Order& order) { return order.payId == payId && order.state == State::Paid; };
    return static_cast<int>(std::ranges::count_if(_orders, isPaid));
}

OrderLedger::Order OrderLedger::Open(int payId, CorvanePayType payType) {
    // No order is ever removed, so the serial is new even when the clock has been set back.
    const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
    // With two orders in the list and a time of 1700000000000, the id is
    // "GPA.1700000000000-00003".
    Order opened{Format("GPA.{0}-{1:D5}", now, _orders.size() + 1), payId, payType, now};

    std::vector<Order> orders = _orders;
    // Paid orders keep their flag, since a payment that the game has not stored must still be
    // reported.
    for (Order& earlier : orders)
        if (earlier.payId == payId && earlier.state != State::Paid) earlier.isSettled = true;
    orders.push_back(opened);
    Write(std::move(orders));
    return opened;
}

void OrderLedger::Update(const Order& order) {
    std::vector<Order> orders = _orders;
    // An id that is not in the list changes nothing, though the file is written all the same.
    std::ranges::replace(orders, order.id, order, &Order::id);
    Write(std::move(orders));
}

void OrderLedger::Write(std::vector<Order> orders) {
    WriteFileDurably(_file, ToJson(orders));
    _orders = std::move(orders);
}

}  // namespace keepsake
