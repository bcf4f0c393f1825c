/*
 * Decides which dialogs the home screen shows and in what order. Choose first looks for a special
 * step, which then stands alone; otherwise it gathers sign-in, ad benefit and one offer from the
 * rotation. Whether a step is due is asked of the component behind it, through IsDue. Choosing
 * leaves the rotation index alone: AdvanceRotation has to be called for a step that is taken, or
 * the next search starts at the same offer.
 */
#include "game/shell/home/popups/HomeSteps.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/girls/roster/GirlsComponent.h"
#include "game/offers/cards/MonthlyCardComponent.h"
#include "game/offers/ladder/AdBenefitComponent.h"
#include "game/offers/pushed/LimitPackComponent.h"
#include "game/offers/signin/SigninComponent.h"
#include "game/offers/starter/CommercialPackComponent.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeKeys.h"
#include "game/shell/home/popups/StarterOffer.h"
#include "game/store/bank/ReserveGoldCompent.h"
#include "game/store/coupons/CouponComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

using namespace Constant::Setting;

constexpr int GradesBeforeRatingRequest = 5;
// The saved index is a position in this array, so a new order changes which offer a stored number
// means.
constexpr std::array Rotation{HomeStep::ThreeDayPackView, HomeStep::FiveDayPackView, HomeStep::MonthlyCardView,
                              HomeStep::SubOrNewBieView};

bool CheckFeedBackDialog() {
    const SettingComponent& settings = *GameEntry::Setting;
    // Not due once IsFeedBackGO is set, nor again on the day that is stored.
    if (settings.GetBool(IsFeedBackGO) || CommonTools::IsToday(settings.GetInt(DialogFeedBackDate))) return false;
    int grades = 0;
    // Grades are added up over all girls, so two done with one and three with another make the
    // five.
    for (const auto& [id, girl] : GameEntry::Girls->GirlsDataDic()) grades += girl.GetDoneGradeCount();
    return grades >= GradesBeforeRatingRequest;
}

bool IsDue(HomeStep step) {
    switch (step) {
        case HomeStep::FeedBackView: return CheckFeedBackDialog();
        case HomeStep::ReserveGoldView: return GameEntry::ReserveGold->isDialogReserveGoldView;
        case HomeStep::LimitPackView: return GameEntry::LimitPack->CheckOpenLimitPackView();

        case HomeStep::GainCouponView: return GameEntry::Coupon->CheckOpenGainCouponView();
        case HomeStep::SignView: return GameEntry::Signin->CheckCanReceive();

        case HomeStep::AdBenefitView:
            // The extra test keeps the form from being asked for while it is already open.
            return GameEntry::AdBenefit->ShouldOpenOnHome() && !UIExtension::HasUIForm(UIFormId::AdBenefitView);

        case HomeStep::ThreeDayPackView: return GameEntry::CommercialPack->ShouldOpenThreeDayPackOnHome();
        case HomeStep::FiveDayPackView: return GameEntry::CommercialPack->ShouldOpenFiveDayPackOnHome();

        case HomeStep::MonthlyCardView: return GameEntry::MonthlyCard->ShouldOpenOnHome();

        case HomeStep::SubOrNewBieView: return StarterOffer::IsAvailable();
        // GuidePropRewardView ends here: FormOf knows its form, but Choose never returns it.
        default: return false;
    }
}

std::optional<HomeStep> SpecialStep(bool isGameBackHome) {
    // The rating request comes before the other news, but only after a match, not on the first
    // visit of a run.
    if (isGameBackHome && IsDue(HomeStep::FeedBackView)) return HomeStep::FeedBackView;
    for (const HomeStep step : {HomeStep::ReserveGoldView, HomeStep::LimitPackView, HomeStep::GainCouponView})
        if (IsDue(step)) return step;
    return std::nullopt;
}

std::optional<HomeStep> RotatingStep() {
    // Keeps a stored number inside the array: 7 becomes 3 and -1 becomes 0.
    const size_t start =
        std::clamp<int>(GameEntry::Setting->GetInt(CommercialPopupRotationIndexKey), 0, Rotation.size() - 1);
    // One full round that wraps at the end: from start 2 it tries 2, 3, 0 and 1, and takes the
    // first that is due. An offer that is not due is passed over without moving the saved index.
    for (size_t turn = start; turn < start + Rotation.size(); ++turn)
        if (const HomeStep step = Rotation[turn % Rotation.size()]; IsDue(step)) return step;
    return std::nullopt;
}

}  // namespace

std::vector<HomeStep> HomeSteps::Choose(bool isFirstHome, bool isGameBackHome) {
    if (!isFirstHome && !isGameBackHome) return {};
    if (const auto special = SpecialStep(isGameBackHome)) return {*special};

    std::vector<HomeStep> steps;
    // Sign-in belongs to the first visit alone; the ad benefit and the rotating offer may also
    // follow a match.
    if (isFirstHome && IsDue(HomeStep::SignView)) steps.push_back(HomeStep::SignView);
    if (IsDue(HomeStep::AdBenefitView)) steps.push_back(HomeStep::AdBenefitView);
    if (const auto offer = RotatingStep()) steps.push_back(*offer);
    return steps;
}

void HomeSteps::AdvanceRotation(HomeStep step) {
    // For a step outside the rotation, find gives the end, so `turn` is 4 and nothing is saved.
    // For the last offer `turn` is 3, and (3 + 1) % 4 stores 0.
    const size_t turn = std::ranges::find(Rotation, step) - Rotation.begin();
    if (turn < Rotation.size())
        GameEntry::Setting->SetInt(CommercialPopupRotationIndexKey, static_cast<int>((turn + 1) % Rotation.size()));
}

UIFormId HomeSteps::FormOf(HomeStep step) {
    static const std::map<HomeStep, UIFormId> forms{
        {HomeStep::AdBenefitView, UIFormId::AdBenefitView},
        {HomeStep::SignView, UIFormId::SigninView},
        {HomeStep::ThreeDayPackView, UIFormId::ThreeDayPackView},
        {HomeStep::FiveDayPackView, UIFormId::FiveDayPackView},
        {HomeStep::MonthlyCardView, UIFormId::MonthlyCardDialogView},
        {HomeStep::GuidePropRewardView, UIFormId::CommonRewardView},
        {HomeStep::FeedBackView, UIFormId::FeedBackView},
        {HomeStep::SubOrNewBieView, UIFormId::NoviceGiftView},
        {HomeStep::ReserveGoldView, UIFormId::ReserveGoldView},
        {HomeStep::LimitPackView, UIFormId::LimitPackView},
        {HomeStep::GainCouponView, UIFormId::CouponGainView},
    };
    // `at` is what throws; operator[] could not be used on a const map.
    return forms.at(step);
}

}  // namespace keepsake
