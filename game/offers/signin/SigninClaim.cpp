/*
 * Claims a sign-in reward, either today's or, when `_milestoneId` is set, that milestone's.
 * `OfferDouble` presents a video offer whose callbacks come back to `Take` and `CanTake`.
 */
#include "game/offers/signin/SigninClaim.h"

#include "game/data/constants/AnalyticsNames.h"
#include "game/data/rows/OfferRows.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/store/VideoOffer.h"

namespace keepsake {

namespace {

using namespace Constant::AnalyticsID;

/// What the reports call this place.
constexpr int ReportScene = 10;

}  // namespace

void SigninClaim::OfferDouble() const {
    if (!CanTake()) return;
    // The callbacks capture the claim by value, so they do not depend on this object still
    // existing when the video ends. The ad is reported only if the reward was really taken; the
    // ticket path claims without that report.
    const auto onWatched = [claim = *this](const CorvaneAdData& ad) {
        if (claim.Take(true)) GameEntry::Analytics->OnShuShuAdRewardShowEvent(ADREWARDSHOW, ReportScene, ad);
    };
    VideoOffer{.scene = AdVideoScene::SigninView,
               .ticketScene = ReportScene,
               .onWatched = Callback<const CorvaneAdData&>::Unowned(onWatched),
               .onTicketSpent = Callback<>::Unowned([claim = *this] { claim.Take(true); }),
               .stillStands = Callback<bool&>::Unowned([claim = *this](bool& stands) { stands = claim.CanTake(); })}
        .Present();
}

bool SigninClaim::CanTake() const {
    const SigninComponent& signin = *GameEntry::Signin;
    return (_milestoneId ? signin.ReceivableTotal(*_milestoneId) : signin.ReceivableDaily()).has_value();
}

bool SigninClaim::Take(bool isDouble) const {
    SigninComponent& signin = *GameEntry::Signin;
    if (_milestoneId) return signin.ReceiveTotalReward(*_milestoneId, isDouble);

    // Fetched before `Receive`, so the report names the day being claimed whatever `Receive`
    // changes. It is dereferenced only after a successful claim.
    const CorvaneSignInfo* today = signin.TodayConfig();
    if (!signin.Receive(isDouble)) return false;
    GameEntry::Analytics->OnShuShuSignClickEvent(SIGNCLICK, isDouble ? 1 : 0, today->Id);
    return true;
}

}  // namespace keepsake
