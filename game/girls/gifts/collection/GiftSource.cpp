/*
 * Maps a gift's unlock type to the text on its locked cell and to the page that a tap on it opens.
 * The two switches are separate, so a type can have a text without a page.
 */
#include "game/girls/gifts/collection/GiftSource.h"

#include "framework/ui/Localized.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/main/MainView.h"

namespace keepsake {

namespace {

constexpr int ChestsSection = 2;

}  // namespace

std::string GiftSource::Describe(int giftId, GiftUnlockType type) {
    using enum GiftUnlockType;
    switch (type) {
        // The one text that depends on the gift itself: the level is filled into it.
        case Level: return Localized("UI/Unlock/Level", GiftComponent::GetUnlockLevel(giftId));
        case Signin: return Localized("UI/Unlock/Checkin");
        case Lottery: return Localized("UI/Unlock/Lottery");
        case LifetimeSub: return Localized("UI/Unlock/Subscription");
        case NoviceGift:
        case LinkPack:
        case DailyPack:
        case LimitPack:
        case FiveDayPack: return Localized("UI/Unlock/Purchase");
        // Also reached by types without a text of their own; the cell's label is then empty.
        default: return {};
    }
}

void GiftSource::Visit(int giftId, GiftUnlockType type) {
    using enum GiftUnlockType;
    switch (type) {
        case Signin: UIExtension::OpenUIForm(UIFormId::SigninView); break;
        case NoviceGift: UIExtension::OpenUIForm(UIFormId::NoviceGiftView); break;
        case Lottery: MainView::OpenShopViewByIndex(ChestsSection); break;
        case LifetimeSub: UIExtension::OpenUIForm(UIFormId::MonthlyCardDialogView); break;
        case DailyPack: UIExtension::OpenUIForm(UIFormId::DailyPackView); break;
        case LinkPack:
            // The page opens only while the current pack holds this very gift; otherwise the tap
            // does nothing.
            if (GameEntry::LinkPack->HasGiftInCurLinkPack(giftId)) UIExtension::OpenUIForm(UIFormId::LinkPackView);
            break;
        case FiveDayPack:
            // Here the pack component decides whether the page may open, whichever gift was
            // tapped.
            if (GameEntry::CommercialPack->ShouldOpenFiveDayPackOnHome())
                UIExtension::OpenUIForm(UIFormId::FiveDayPackView);
            break;
        // A gift of type Level ends here, since there is no page to open for it.
        default: break;
    }
}

}  // namespace keepsake
