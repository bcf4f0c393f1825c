/*
 * Keeps each balance as a saved integer and tells the rest of the game about changes. Add and Sub
 * follow the same order: write the setting, fire the events, then report to analytics. A listener
 * that calls Get during an event therefore reads the new balance. Refused amounts leave before the
 * first write, so they cause neither an event nor a report.
 */
#include "game/shell/rewards/CurrencyComponent.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/CurrencyEvents.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CurrencyComponent);

namespace {

using namespace Constant::AnalyticsID;

/// The user properties that follow a currency. Keys have none.
struct Properties {
    CurrencyType type;
    const char *balance, *gained, *spent;
};

constexpr Properties Reported[] = {
    {CurrencyType::Gold, REALTIME_GOLD_NUM, TOTAL_GOLD_GET, TOTAL_GOLD_COST},
    {CurrencyType::Gem, REALTIME_GEM_NUM, TOTAL_GEM_GET, TOTAL_GEM_COST},
    {CurrencyType::Voucher, nullptr, TOTAL_REDEEMTOKEN_GET, TOTAL_REDEEMTOKEN_COST},
    {CurrencyType::Raffle, nullptr, TOTAL_SPINTOKEN_GET, TOTAL_SPINTOKEN_COST},
};

void Report(CurrencyType type, int balance, int change) {
    // A currency missing from the table, such as a key, goes unreported; one with a null balance
    // name reports only its totals.
    const auto properties = std::ranges::find(Reported, type, &Properties::type);
    if (properties == std::end(Reported)) return;
    if (properties->balance) GameEntry::Analytics->OnShuShuUserSet(properties->balance, balance);
    // Both totals grow: a change of -30 adds 30 to the spent property.
    GameEntry::Analytics->OnShuShuUserAddDic(change > 0 ? properties->gained : properties->spent, std::abs(change));
}

// The enumerator's number is part of the saved key, so renumbering CurrencyType would detach
// players from their balances.
std::string KeyOf(CurrencyType type) {
    return Format("Currency_{0}", static_cast<int>(type));
}

}  // namespace

int CurrencyComponent::Get(CurrencyType type) const {
    return GameEntry::Setting->GetCount(KeyOf(type));
}

void CurrencyComponent::Add(CurrencyType type, int amount, bool isNoticed, bool manualAdd, int batch, Vec2 beginPos) {
    if (amount <= 0) return;
    const int balance = SaturatingAdd(Get(type), amount);
    GameEntry::Setting->SetInt(KeyOf(type), balance);
    if (isNoticed) GameEntry::Event->Fire(CurrencyChangedEventArgs{type, amount, balance, batch, manualAdd, beginPos});
    GameEntry::Event->Fire(CurrencyChangedNowEventArgs{type, amount, balance});
    Report(type, balance, amount);
}

bool CurrencyComponent::Sub(CurrencyType type, int amount) {
    if (amount <= 0 || Get(type) < amount) return false;
    const int balance = Get(type) - amount;
    GameEntry::Setting->SetInt(KeyOf(type), balance);
    SendNotice(type);
    // A spend carries 0 as its amount, so listeners must take the outcome from the balance.
    GameEntry::Event->Fire(CurrencyChangedNowEventArgs{type, 0, balance});
    Report(type, balance, -amount);
    return true;
}

void CurrencyComponent::SendNotice(CurrencyType type) const {
    GameEntry::Event->Fire(CurrencyChangedEventArgs{.CurrencyType = type, .Result = Get(type)});
}

}  // namespace keepsake
