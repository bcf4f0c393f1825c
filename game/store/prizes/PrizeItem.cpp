/*
 * Draws a chest's cell and runs its paid draws. DrawForKeys takes the keys, then OpenPrizeView
 * plays the show, and only its finish callback calls OpenChest to grant the rewards. Between the
 * two, _isOpening turns further draws away. When keys are short, the shortage view gets a callback
 * that tries the same draw again.
 */
#include "game/store/prizes/PrizeItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/store/prizes/OpenChest.h"
#include "game/store/prizes/PrizeComponent.h"
#include "game/store/prizes/PrizeOpenView.h"
#include "game/store/shortage/CurrencyShortageData.h"

namespace keepsake {
namespace {

constexpr int ManyDraws = 10;

// Any chest other than bronze or silver is paid for with gold keys.
CurrencyType KeyOf(PrizeType chest) {
    if (chest == PrizeType::Bronze) return CurrencyType::BronzeKey;
    return chest == PrizeType::Silver ? CurrencyType::SilverKey : CurrencyType::GoldKey;
}

}  // namespace

KEEPSAKE_SCRIPT(PrizeItem);

void PrizeItem::Bind(Binder& layout) {
    layout.Value("chest", _chest);
    layout.Field("_oneTxt", _oneTxt);
    layout.Field("_tenTxt", _tenTxt);
    layout.Field("_txtAccumulateRewardNum", _txtAccumulateRewardNum);
    layout.Field("_txtAccumulateProgress", _txtAccumulateProgress);
    layout.Field("_imgAccumulateRewardIcon", _imgAccumulateRewardIcon);
    layout.Field("_accumulateProgressFill", _accumulateProgressFill);
    layout.Action("OnOneDrawBtnClick", &PrizeItem::OnOneDrawBtnClick);
    layout.Action("OnTenDrawBtnClick", {this, [this] { DrawForKeys(ManyDraws); }});
    layout.Action("OnHelpBtnClick", {this, [this] { UIExtension::OpenUIForm(UIFormId::PrizeRuleView, Chest()); }});
}

// Shows keys held over keys needed, so three keys read as 3/1 and 3/10.
void PrizeItem::Draw() {
    const int keys = GameEntry::Currency->Get(KeyOf(Chest()));
    _oneTxt->SetText(Format("{0}/{1}", keys, 1));
    _tenTxt->SetText(Format("{0}/{1}", keys, ManyDraws));
    DrawBonus();
}

void PrizeItem::DrawBonus() {
    constexpr int Needed = Constant::Prize::PrizeAccumulateRewardNeedCount;
    const std::optional<PrizeReward> bonus = PrizeComponent::TryGetAccumulateRewardConfig(Chest());
    // A chest without a bonus keeps whatever its layout shows.
    if (!bonus) return;
    const int progress = GameEntry::Prize->GetPrizeAccumulateRewardProgress(Chest());
    CommonTools::SetIcon(_imgAccumulateRewardIcon, bonus->type);
    _txtAccumulateRewardNum->SetText(Format("x{0}", bonus->count));
    _txtAccumulateProgress->SetText(Format("{0}/{1}", progress, Needed));
    // The cast avoids whole-number division: 7 of 10 fills 0.7, where ints would give 0.
    _accumulateProgressFill->SetFillAmount(static_cast<float>(progress) / Needed);
}

void PrizeItem::DrawForKeys(int draws) {
    if (_isOpening) return;
    const CurrencyType key = KeyOf(Chest());
    // Sub both tests and pays, so nothing is opened unless the keys are gone. The shortage path
    // leaves _isOpening unset, or the retry would be turned away by the check above; the retry
    // pays through Sub like a first try.
    if (!GameEntry::Currency->Sub(key, draws)) {
        const Callback<> again(this, [this, draws] { DrawForKeys(draws); });
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{key, draws, again});
        return;
    }
    ReportKeysSpent(draws);
    OpenPrizeView({this, [this, draws] { OpenChest(Chest(), draws); }});
}

// Free draws are reported as well, with 0 keys.
void PrizeItem::ReportKeysSpent(int keys) const {
    GameEntry::Analytics->OnShuShuBoxKeyCostEvent(Constant::AnalyticsID::BOXKEYCOST, _chest, keys);
}

// Takes the grant as a callback, so paid and free draws share the show and the lock.
void PrizeItem::OpenPrizeView(Callback<> onOpened) {
    _isOpening = true;
    const Callback<> finish(this, [this, onOpened = std::move(onOpened)] {
        // Unlocks before the rewards are given, so the cell can start another draw from then on.
        _isOpening = false;
        onOpened();
    });
    // What is paid for is given, with or without the show.
    if (!UIExtension::OpenUIForm(UIFormId::PrizeOpenView, PrizeOpenUIData{Chest(), finish})) finish();
}

}  // namespace keepsake
