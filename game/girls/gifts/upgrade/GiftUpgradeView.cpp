/*
 * Sells upgrades of one gift, a step or several levels at a time. `RefreshView` makes an offer
 * from the gift's table and the gold, and fills the dialog from it. A tap pays for that offer,
 * empties it and has the gift component upgrade the gift; the refresh event then brings the next
 * offer. The same event compares the gift's grade with `_grade`, to tell a new grade from a new
 * level.
 */
#include "game/girls/gifts/upgrade/GiftUpgradeView.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/events/ProgressEvents.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/gifts/upgrade/GiftShowcase.h"
#include "game/girls/gifts/upgrade/GiftUpgradeViewData.h"
#include "game/girls/gifts/upgrade/HeartFlight.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/effects/GrayableText.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/rewards/CurrencyComponent.h"
#include "game/shell/sound/SoundExtension.h"
#include "game/shell/topbar/MoneyBar.h"
#include "game/shell/topbar/TopContainer.h"
#include "game/store/Spend.h"
#include "game/store/shortage/CurrencyShortageData.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftUpgradeView);

namespace {

/// For analytics.
constexpr int UpgradeScene = 5;
constexpr float ShortPanel = 610, TallPanel = 730;
constexpr char MaxText[] = "MAX";

}  // namespace

void GiftUpgradeView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_topContainer", _topContainer);
    layout.Field("_showcase", _showcase);
    layout.Field("_hearts", _hearts);
    layout.Field("_panel", _panel);
    layout.Field("_costIcon", _costIcon);
    layout.Field("_btnUpgrade", _btnUpgrade);
    layout.Field("_btnSuperUpgrade", _btnSuperUpgrade);
    layout.Field("_progressFill", _progressFill);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtProgress", _txtProgress);
    layout.Field("_txtCurValue", _txtCurValue);
    layout.Field("_txtNextValue", _txtNextValue);
    layout.Field("_txtPower", _txtPower);
    layout.Field("_txtCost", _txtCost);
    layout.Field("_txtSuperLevel", _txtSuperLevel);
    layout.Field("_txtSuperCost", _txtSuperCost);
    layout.Field("_grayableTexts", _grayableTexts);
    layout.Action("OnClickUpgrade", &GiftUpgradeView::OnClickUpgrade);
    layout.Action("OnClickSuperUpgrade", &GiftUpgradeView::OnClickSuperUpgrade);
    layout.Action("OnClickClose", {this, [this] { Close(); }});
}

void GiftUpgradeView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const auto gift = UserDataOr<GiftUpgradeViewData>(userData);
    _giftId = gift.Id;
    _grade = gift.Grade;
    // `RefreshView` returns early when the gift has no table, and would then leave the offer of
    // the last opening for sale under the new id.
    _offer = {};
    _topContainer->OnOpen();
    RefreshView();
    GameEntry::Event->Subscribe(this, &GiftUpgradeView::OnGiftRefresh);
}

void GiftUpgradeView::OnClose(bool isShutdown, const std::any& userData) {
    VessikBaseUIForm::OnClose(isShutdown, userData);
    if (isShutdown) return;
    GameEntry::Event->Unsubscribe(this, &GiftUpgradeView::OnGiftRefresh);
    _topContainer->OnClose();
}

void GiftUpgradeView::OnGiftRefresh(const GiftRefreshEventArgs& event) {
    if (!event.RefreshAll && event.GiftID != _giftId) return;
    RefreshView();
    const int grade = GameEntry::Gift->GetGiftGrade(_giftId);
    // The new grade is stored whether or not it is higher, so a rise from 2 to 3 plays its effect
    // once, and a further event at grade 3 plays none. The refresh comes first, so the effect runs
    // over the new look.
    if (grade > std::exchange(_grade, grade)) _showcase->PlayGradeEffect(grade);
}

void GiftUpgradeView::OnClickUpgrade() {
    // A copy, because `Pay` empties `_offer` and the cost and the gain are still needed
    // afterwards.
    const std::optional<GiftUpgradeInfo> step = _offer.Step;
    if (!step || !Pay(step->Cost)) return;
    Celebrate(step->ValueDelta, _btnUpgrade->GetNode());
    GameEntry::Gift->UpgradeGift(_giftId, step->Cost);
}

void GiftUpgradeView::OnClickSuperUpgrade() {
    const GiftUpgradeOffer offer = _offer;
    // The gain is known only from the result of the upgrade, so here the celebration comes after
    // it. For a single step the offer already holds the gain.
    if (Pay(offer.SuperCost))
        Celebrate(GameEntry::Gift->SuperUpgradeGift(_giftId, offer.SuperCost, offer.SuperLevels), *_btnSuperUpgrade);
}

bool GiftUpgradeView::Pay(int cost) {
    // An emptied offer has a super cost of 0, so this is where a second tap on the super button
    // ends.
    if (cost <= 0) return false;
    if (!Spend(CurrencyType::Gold, cost, UpgradeScene)) {
        // `_offer` is left as it was, so the same button can be tapped again once there is enough
        // gold.
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gold, cost});
        return false;
    }
    _offer = {};  // The next comes with the refresh event. A second tap before that must not buy this one again.
    return true;
}

void GiftUpgradeView::Celebrate(int gain, const Node& button) {
    SoundExtension::PlaySound(SoundID::Collect1);
    _showcase->Bounce();
    _hearts->FlyHeart(gain, button.WorldPosition(), _topContainer->GetMoneyBar()->Icon().WorldPosition());
}

void GiftUpgradeView::RefreshView() {
    const GiftvalueData* table = GameEntry::Gift->GiftValueDic().Find(_giftId);
    if (!table) return;
    // This has to come before the three methods below, which all read `_offer`. It also fills the
    // offer that `Pay` emptied.
    _offer = GiftUpgradeOffer::For(*table, GameEntry::Currency->Get(CurrencyType::Gold));
    if (const GiftData* gift = GameEntry::Gift->GiftDataDic().Find(_giftId)) _txtName->SetKey(gift->Name);
    ShowProgress(*table);
    ShowStep();
    ShowSuperUpgrade();
}

void GiftUpgradeView::ShowProgress(const GiftvalueData& table) {
    // True only for the step out of the current grade. The showcase then sets both grades side by
    // side, and the bar changes its sprite.
    const bool leadsToNextGrade = _offer.Step && _offer.Step->NextGrade > table.UnlockGradeValue;
    _showcase->Show(_giftId, table.UnlockGradeValue, leadsToNextGrade);

    // The level value counts from 0: a value of 3 in a grade of 10 levels reads 4/10 and fills 0.4
    // of the bar.
    const int level = table.UnlockLevelValue + 1, levels = table.CurGradeInfo().LevelCount();
    _txtProgress->SetText(Format("{0}/{1}", level, levels));
    _progressFill->SetSpriteName(leadsToNextGrade ? "Gift/youxi_jindu4" : "Common/youxi_jindu2");
    _progressFill->SetFillAmount(static_cast<float>(level) / static_cast<float>(levels));
}

void GiftUpgradeView::ShowStep() {
    const std::optional<GiftUpgradeInfo>& step = _offer.Step;
    const int curValue = GameEntry::Gift->GetGiftValue(_giftId);
    _txtCurValue->SetText(CommonTools::FormatNumber(static_cast<float>(curValue)));
    _txtNextValue->SetText(step ? std::to_string(SaturatingAdd(curValue, step->ValueDelta)) : MaxText);
    // This label changes its meaning: it shows the gain of the next step, or the value of all
    // gifts together when there is no step left.
    _txtPower->SetText(step ? Format("+{0}", step->ValueDelta) : std::to_string(GameEntry::Gift->GetAllGiftValue()));
    _txtCost->SetText(step ? std::to_string(step->Cost) : MaxText);
    _costIcon->SetActive(step.has_value());
    _btnUpgrade->SetInteractable(step.has_value());
    for (const Ref<GrayableText>& text : _grayableTexts) text->SetGrayable(!_btnUpgrade->Interactable());
}

void GiftUpgradeView::ShowSuperUpgrade() {
    const bool isOffered = _offer.SuperLevels > 0;
    _btnSuperUpgrade->SetActive(isOffered);
    _txtSuperLevel->SetText(Format("X{0}", _offer.SuperLevels));
    _txtSuperCost->SetText(std::to_string(_offer.SuperCost));

    // Only the lower edge moves, so that the upgrade button stays under a finger that keeps tapping.
    const float height = isOffered ? TallPanel : ShortPanel;
    // Growing from 610 to 730 moves the centre down by 60 and adds 60 on either side, so the upper
    // edge stays put. The shift uses the old size and must come before `SetHeight`. At an
    // unchanged height it is 0, so repeated refreshes do not make the panel drift.
    _panel->SetPosition(_panel->Position() - Vec2(0, (height - _panel->Size().y) / 2));
    _panel->SetHeight(height);
}

}  // namespace keepsake
