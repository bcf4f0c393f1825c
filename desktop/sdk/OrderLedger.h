#pragma once

#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "framework/platform/records/CorvanePayData.h"

namespace keepsake {

/// The test store's books. Every change is on disk before it takes effect, so after a kill they still say what was paid
/// for. A change that cannot be written throws `std::system_error` and does not happen.
class OrderLedger {
public:
    static constexpr char FileName[] = "test-store.json";

    enum class State { Open, Paid, Cancelled };
    struct Order {
        /// Holds "GPA", and is never given twice.
        std::string id;
        int payId = 0;
        CorvanePayType payType{};
        /// In Unix milliseconds.
        int64_t time = 0;
        State state = State::Open;
        /// The game has stored the outcome, and need not hear of it again.
        bool isSettled = false;

        void Fields(JsonFields& json) {
            json("id", id)("payId", payId)("payType", payType)("time", time)("state", state)("settled", isSettled);
        }
    };

    /// A damaged file is logged and read as empty.
    explicit OrderLedger(Path file);

    /// Oldest first.
    const std::vector<Order>& Orders() const { return _orders; }
    /// How many orders of that product were paid for.
    int PaidCount(int payId) const;

    /// It takes the place of the product's unpaid orders, whose failure must not be laid at its door.
    Order Open(int payId, CorvanePayType payType);
    /// Replaces the order of the same id.
    void Update(const Order& order);

private:
    void Write(std::vector<Order> orders);

    Path _file;
    std::vector<Order> _orders;
};

}  // namespace keepsake
