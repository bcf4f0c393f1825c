/*
 * Leads an offer to a video or a ticket. Without enough tickets the video is tried at once;
 * otherwise a dialog asks, and each way ends in its own callback.
 */
#include "game/store/VideoOffer.h"

#include "game/gaming/dialogs/AdTicketChoiceData.h"
#include "game/platform/AdComponent.h"
#include "game/platform/PlatformComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/notices/MessageView.h"
#include "game/shell/rewards/RewardComponent.h"

namespace keepsake {

namespace {

constexpr int TicketCost = 1;

}  // namespace

void VideoOffer::Present() const {
    if (GameEntry::Reward->NoAdsTicketCount() < TicketCost) {
        PlayVideo();
        return;
    }
    // The offer is captured by copy, because the caller's may be a temporary that is gone before
    // the player chooses.
    const auto onChoose = Callback<AdTicketChoiceResult>::Unowned([offer = *this](AdTicketChoiceResult choice) {
        if (choice == AdTicketChoiceResult::WatchAd)
            offer.PlayVideo();
        else
            offer.SpendTicket();
    });
    UIExtension::OpenUIForm(UIFormId::AdTicketChoiceView, AdTicketChoiceData{TicketCost, onChoose});
}

void VideoOffer::PlayVideo() const {
    if (!GameEntry::Platform->CheckConfigAd(AdsType::AT_RewardVideo, AdComponent::Placement))
        MessageView::ShowMessage("UI/warn4");
    else if (scene == AdVideoScene::None)
        GameEntry::Ad->ShowRewardVideo(AdComponent::Placement, onWatched);
    else
        GameEntry::Ad->ShowRewardVideo(scene, AdComponent::Placement, onWatched);
}

void VideoOffer::SpendTicket() const {
    // Starts as true, so an offer without a check stands.
    bool stands = true;
    stillStands(stands);
    // The ticket is taken last, so a lapsed offer, or one with no reward callback, costs nothing.
    if (stands && onTicketSpent && GameEntry::Reward->UseNoAdsTicketForScene(ticketScene, TicketCost)) onTicketSpent();
}

}  // namespace keepsake
