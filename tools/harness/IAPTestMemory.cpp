#include "tools/harness/IAPTestMemory.h"

#include "engine/core/Parse.h"
#include "game/store/purchases/PendingOrders.h"
#include "runtime/core/Components.h"
#include "runtime/settings/SettingComponent.h"
#include "tools/harness/IAPTestLog.h"

namespace keepsake {

namespace {

constexpr char QueueKey[] = "IAP_TEST_HELPER_DELAY_ORDER_QUEUE";
constexpr char SnapshotsKey[] = "IAP_TEST_HELPER_RECHECK_PAYDATA_LIST";
constexpr char RestartFlagsKey[] = "IAP_TEST_HELPER_RESTART_RECHECK_PAYID_LIST";
constexpr char OlderSnapshotKey[] = "IAP_TEST_HELPER_RECHECK_PAYDATA";
constexpr char OlderTypeKey[] = "IAP_TEST_HELPER_RECHECK_IAPTYPE";
constexpr char OlderRestartFlagKey[] = "IAP_TEST_HELPER_RESTART_RECHECK_PAYID";

std::string ReadText(const char* key) {
    return Components::Get<SettingComponent>().GetString(key);
}

void WriteText(const char* key, const std::string& text) {
    if (text == ReadText(key)) return;
    auto& settings = Components::Get<SettingComponent>();
    settings.SetString(key, text);
    settings.Save();
}

std::optional<int> TakeNumber(const char* key) {
    const auto number = TryParse<int>(ReadText(key));
    WriteText(key, {});
    return number;
}

template <class T>
std::optional<T> Read(const char* key, IAPTestLog& log, std::string_view failure) {
    try {
        return FromJson<T>(ReadText(key));
    } catch (const JsonError& error) {
        WriteText(key, {});
        log.Write(failure, error.what());
        return std::nullopt;
    }
}

template <class T>
void ReadList(const char* key, std::vector<T>& list, IAPTestLog& log, std::string_view failure) {
    list = Read<std::vector<T>>(key, log, failure).value_or(std::vector<T>());
}

template <class T>
void WriteList(const char* key, const std::vector<T>& list) {
    WriteText(key, list.empty() ? std::string() : ToJson(list));
}

IAPType StoredPendingType(int shopId) {
    PendingOrders orders;
    orders.Load();
    const auto order = orders.Find(shopId);
    return order ? order->type : IAPType::Noraml;
}

}  // namespace

void IAPTestMemory::Load(IAPTestLog& log) {
    ReadList(QueueKey, _delayOrderQueue, log, "Failed to parse delayed order queue");
    ReadList(SnapshotsKey, _snapshots, log, "Failed to parse recheck snapshot list");
    ReadList(RestartFlagsKey, _restartFlags, log, "Failed to parse restart recheck flags");
    if (_snapshots.empty()) ConvertOlderSnapshot(log);
    if (_restartFlags.empty()) ConvertOlderRestartFlag();
}

void IAPTestMemory::ConvertOlderSnapshot(IAPTestLog& log) {
    const auto record = Read<CorvanePayData>(OlderSnapshotKey, log, "Failed to parse legacy recheck snapshot");
    if (!record) return;
    IAPType type = StoredPendingType(record->mPayId);
    if (const auto stored = TakeNumber(OlderTypeKey)) type = MemberOr(static_cast<IAPType>(*stored), type);
    SaveSnapshot(IAPTestOrderData::Of(*record, type));
    WriteText(OlderSnapshotKey, {});
}

void IAPTestMemory::ConvertOlderRestartFlag() {
    if (const auto shopId = TakeNumber(OlderRestartFlagKey)) FlagForRestart(*shopId);
}

void IAPTestMemory::Enqueue(IAPTestDelayOrderData answer) {
    _delayOrderQueue.push_back(std::move(answer));
    WriteList(QueueKey, _delayOrderQueue);
}

std::optional<IAPTestDelayOrderData> IAPTestMemory::TakeDue(DateTime utcNow) {
    const auto due = std::ranges::find_if(_delayOrderQueue,
                                          [&](const auto& answer) { return answer.DueTimeUtcTicks <= utcNow.Ticks(); });
    if (due == _delayOrderQueue.end()) return std::nullopt;
    IAPTestDelayOrderData answer = std::move(*due);
    _delayOrderQueue.erase(due);
    WriteList(QueueKey, _delayOrderQueue);
    return answer;
}

void IAPTestMemory::RemoveDelayedOrders(int shopId) {
    std::erase_if(_delayOrderQueue, [&](const auto& answer) { return answer.OrderData.ShopId == shopId; });
    WriteList(QueueKey, _delayOrderQueue);
}

void IAPTestMemory::SaveSnapshot(IAPTestOrderData order) {
    PutOrder(_snapshots, std::move(order));
    WriteList(SnapshotsKey, _snapshots);
}

void IAPTestMemory::RemoveSnapshot(int shopId) {
    std::erase_if(_snapshots, [&](const auto& order) { return order.ShopId == shopId; });
    WriteList(SnapshotsKey, _snapshots);
}

void IAPTestMemory::ClearSnapshots() {
    _snapshots.clear();
    WriteList(SnapshotsKey, _snapshots);
}

void IAPTestMemory::FlagForRestart(int shopId) {
    if (std::ranges::count(_restartFlags, shopId) == 0) _restartFlags.push_back(shopId);
    WriteList(RestartFlagsKey, _restartFlags);
}

void IAPTestMemory::RemoveRestartFlag(int shopId) {
    std::erase(_restartFlags, shopId);
    WriteList(RestartFlagsKey, _restartFlags);
}

void IAPTestMemory::ClearRestartFlags() {
    _restartFlags.clear();
    WriteList(RestartFlagsKey, _restartFlags);
}

}  // namespace keepsake
