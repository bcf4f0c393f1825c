/*
 * Deducts the price first and reports only after that succeeds, so a refused payment never reaches
 * the analytics. A currency other than gems or gold is deducted without a report.
 */
#include "game/store/Spend.h"

#include "game/data/constants/AnalyticsNames.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/CurrencyComponent.h"

namespace keepsake {

bool Spend(CurrencyType currency, int price, int scene) {
    if (!GameEntry::Currency->Sub(currency, price)) return false;
    if (currency == CurrencyType::Gem)
        GameEntry::Analytics->OnShuShuGemCostEvent(Constant::AnalyticsID::GEMUSE, scene, price);
    else if (currency == CurrencyType::Gold)
        GameEntry::Analytics->OnShuShuGoldCostEvent(Constant::AnalyticsID::GOLDUSE, scene, price);
    return true;
}

}  // namespace keepsake
