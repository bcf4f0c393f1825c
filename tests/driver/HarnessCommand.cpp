// The purchase harness's panel: `harness OPERATION [field=value]...`. docs/tools.md is its manual.
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "game/store/purchases/PendingOrders.h"
#include "tests/driver/Commands.h"
#include "tools/harness/IAPTestHelper.h"

namespace keepsake {

namespace {

/// False when it was refused.
using Operation = std::function<bool(IAPTestHelper&)>;

// Wraps a flow so that the table can hold it, and passes on whether it was accepted. The source
// text is captured as a view, so it must outlive the operation; the literals in the table do.
Operation Direct(IAPTestHelper::Flow flow, std::string_view source) {
    return [=](IAPTestHelper& helper) { return helper.RunDirectly(flow, source); };
}

Operation Always(IAPTestHelper::Flow flow, std::string_view source) {
    return [=](IAPTestHelper& helper) { return helper.Run(flow, source); };
}

// For edits that return nothing and so cannot be refused; they always count as done.
Operation Edit(void (IAPTestHelper::*edit)()) {
    return [=](IAPTestHelper& helper) {
        (helper.*edit)();
        return true;
    };
}

bool ChooseProduct(IAPTestHelper& helper) {
    // Starts from the test order as the command's assignments have just left it, completes it
    // through WithShopInfo and applies the result to the helper.
    const IAPTestOrderData order = IAPTestHelper::WithShopInfo(helper.Flows().settings.testOrder);
    helper.ApplyShopInfoTestConfig(order.ShopId, order.ProductId, order.Price, order.CurrencyCode, order.IapType(),
                                   order.PayType());
    return true;
}

bool BuyInGame(IAPTestHelper& helper) {
    const IAPTestOrderData order = helper.Flows().settings.testOrder;
    // A default order supplies the source, event id and coupon use, so these follow PendingOrder's
    // own defaults and are not repeated here.
    const PendingOrder plain;
    return helper.TryHandleInGameToPayTest(order.ShopId, order.PayType(), order.IapType(), plain.source, plain.eventId,
                                           plain.couponUse);
}

// "set" does nothing itself, so a line can consist of assignments alone. "list-load" and
// "list-remove" are entered as plain members, since they return whether they had an effect, and
// need no wrapper.
const OrderedMap<std::string_view, Operation> Operations{
    {"set", [](IAPTestHelper&) { return true; }},
    {"product", ChooseProduct},
    {"prepare", Direct(&IAPTestFlows::PreparePendingOrder, "Editor prepare pending order and save recheck snapshot")},
    {"success", Direct(&IAPTestFlows::PaySuccess, "Editor payment success")},
    {"failure", Direct(&IAPTestFlows::PayFail, "Editor payment failure")},
    {"delayed", Direct(&IAPTestFlows::DelayedPaySuccess, "Editor delayed success")},
    {"scene", Direct(&IAPTestFlows::RunConfiguredPayScene, "Editor simulate configured payment scene")},
    {"restore", Direct(&IAPTestFlows::Restore, "Editor restore purchases")},
    {"recheck", Direct(&IAPTestFlows::Recheck, "Editor recheck callback")},
    {"in-game", BuyInGame},
    {"print", Always(&IAPTestFlows::PrintPendingOrders, "Editor print pending orders")},
    {"clear", Always(&IAPTestFlows::ClearCurrentPendingOrder, "Clear pending orders")},
    {"clear-snapshots", Always(&IAPTestFlows::ClearSnapshots, "Editor clear recheck snapshots")},
    {"list-add", Edit(&IAPTestHelper::AddTestOrder)},
    {"list-load", &IAPTestHelper::LoadTestOrder},
    {"list-remove", &IAPTestHelper::RemoveTestOrder},
    {"list-clear", Edit(&IAPTestHelper::ClearTestOrderList)},
    {"list-prepare", Direct(&IAPTestFlows::PrepareListedOrders, "Editor batch prepare orders")},
    {"list-recheck", Direct(&IAPTestFlows::RecheckListedOrders, "Editor batch recheck callbacks")},
};

const Operation& FindOperation(const std::string& name) {
    // An unknown name fails with the full list of operations, taken from the table, so a new entry
    // appears there by itself.
    if (const Operation* operation = Operations.Find(name)) return *operation;
    throw DriverError(Format("{0} is not one of {1}", name, Join(std::views::keys(Operations), ", ")));
}

void Assign(IAPTestHelper& helper, const std::vector<std::string>& assignments) {
    Binder fields(helper);
    helper.Bind(fields);
    // Works from left to right and throws at the first bad word, with the earlier assignments
    // already made.
    for (const std::string& assignment : assignments) {
        // Splits at the first "=", so "a=b=c" assigns "b=c" to a. Without any "=" the name is the
        // whole word and might match a field, which is why the missing sign is tested separately
        // below.
        const size_t equals = assignment.find('=');
        const auto field = std::ranges::find(fields.values, assignment.substr(0, equals), &Binder::ValueSlot::name);
        if (equals == std::string::npos || field == fields.values.end())
            throw DriverError(Format("{0} is not field=value for a field of the harness", assignment));
        field->assign(assignment.substr(equals + 1));
    }
}

/// The entries of the harness that the last answer gave, up to this step.
struct Answered {
    Ref<IAPTestHelper> helper;
    int step = 0;
};

/// Those written since the last answer, also between commands, the oldest first.
std::vector<std::string> NewEntries(IAPTestHelper& helper) {
    // Kept between commands, so entries written while other commands ran are still reported by the
    // next harness command.
    static Answered answered;
    // After a restart there is a new helper with its own log, so counting begins again at 0.
    if (answered.helper != &helper) answered = {helper, 0};
    const IAPTestLog& log = helper.Flows().log;
    // The exchange hands over the old step while storing the new one: with 4 answered and the log
    // at 7, the entries after 4 are returned and 7 is kept.
    return log.EntriesAfter(std::exchange(answered.step, log.Step()));
}

Json Summaries(const std::vector<IAPTestOrderData>& orders) {
    Json summaries = Json::array();
    for (const IAPTestOrderData& order : orders) summaries.push_back(IAPTestLog::OrderSummary(order));
    return summaries;
}

}  // namespace

KEEPSAKE_COMMAND(harness) {
    auto* helper = driver.Root().FindInChildren<IAPTestHelper>();
    if (!helper) throw DriverError("the harness needs the game's start scene");
    // Looked up before any assignment is made, so an unknown operation leaves the fields alone.
    const Operation& operation = FindOperation(arguments.Word());
    std::vector<std::string> assignments;
    while (!arguments.AtEnd()) assignments.push_back(arguments.Word());
    IAPTestHelper trial;  // So that a bad line changes nothing.
    // Assign throws here for a bad field or value, before the real helper is touched; the second
    // pass then repeats assignments that have already worked once.
    Assign(trial, assignments);
    Assign(*helper, assignments);

    IAPTestFlows& flows = helper->Flows();
    // Noted just before the operation, so that its own entries can be told from those written
    // since the last answer.
    const int stepBefore = flows.log.Step();
    const bool isDone = operation(*helper);
    // Collected even when the operation was refused; otherwise its entries would turn up again in
    // the next answer.
    const std::vector<std::string> entries = NewEntries(*helper);
    // If the refused operation logged something, its last entry becomes the error text. If it
    // logged nothing, a general message stands in, as an older entry would mislead.
    if (!isDone)
        throw DriverError(flows.log.Step() > stepBefore ? entries.back() : "the harness had nothing to act on");

    answer["log"] = entries;
    // Read after the operation, so both lists show the state it left behind.
    answer["orders"] = Summaries(flows.settings.testOrderDataList);
    answer["snapshots"] = Summaries(flows.memory.Snapshots());
    answer["inGame"] = helper->IsInGameTestOn();
}

}  // namespace keepsake
