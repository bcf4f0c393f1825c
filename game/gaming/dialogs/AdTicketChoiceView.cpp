/*
 * Shows the tickets held against the cost, and hands the player's choice to the callback that came
 * with the form's argument.
 */
#include "game/gaming/dialogs/AdTicketChoiceView.h"

#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rewards/RewardComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AdTicketChoiceView);

void AdTicketChoiceView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_txtCount", _txtCount);
    layout.Action("OnUseTicketClick", {this, [this] { Choose(AdTicketChoiceResult::UseTicket); }});
    layout.Action("OnWatchAdClick", {this, [this] { Choose(AdTicketChoiceResult::WatchAd); }});
}

void AdTicketChoiceView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _data = UserDataOr<AdTicketChoiceData>(userData);
    // With 3 tickets held and a cost of 1, the label reads "3/1".
    _txtCount->SetText(Format("{0}/{1}", GameEntry::Reward->NoAdsTicketCount(), _data.costCount));
}

void AdTicketChoiceView::Choose(AdTicketChoiceResult choice) {
    // Answers first and closes afterwards, so `Close` has not yet been called while the callback
    // runs.
    _data.onChoose.Take()(choice);
    Close();
}

}  // namespace keepsake
