/*
 * Limits how often the novice pack is offered, with the time of the last showing and the day's
 * count kept in the settings. IsAvailable answers the search for a home step, and
 * ShowSubOrNewBieDialog asks the time and count rules again before it records a showing. Both go
 * through CheckSubOrNewBieDialog, which may write as well as read: it clears the counts when a new
 * day is found.
 */
#include "game/shell/home/popups/StarterOffer.h"

#include "game/data/Constant.h"
#include "game/data/enums/ShellEnums.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/CommonTools.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/HomeKeys.h"
#include "game/store/DayValue.h"
#include "game/store/shop/ShopComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

namespace {

using namespace Constant::Setting;

constexpr int FirstLevel = 5;
constexpr int ShowingsADay = 3;
constexpr int64_t RestSeconds = 600;

void ResetDailyCounts() {
    GameEntry::Setting->SetInt(LastDialogTypeKey, static_cast<int>(SubNewBieType::None));
    GameEntry::Setting->SetInt(NewBieViewDialogCountKey, 0);
    GameEntry::Setting->SetInt(SubViewDialogCountKey, 0);
}

/// The day the last was shown is the text before the stamp.
bool WasLastShownAnotherDay(std::string_view stored) {
    // With no separator, find gives npos and the whole text is compared as the day.
    return stored.substr(0, stored.find(DayValue::Separator.front())) != DayValue::Today();
}

bool CheckSubOrNewBieDialog() {
    if (GameEntry::Exp->CurLevel() < FirstLevel) return false;
    // Nothing stored yet, or a stamp of today that is damaged: the counts stand as they are.
    const std::string stored = GameEntry::Setting->GetString(SubOrNewBieLastDialogTimeKey);
    if (const std::optional<int> lastShownToday = DayValue::Read(SubOrNewBieLastDialogTimeKey)) {
        // The rest includes its last second: after a showing at 1000, 1600 is still too early and
        // 1601 is not.
        if (CommonTools::GetTimeStamp() <= *lastShownToday + RestSeconds) return false;
    } else if (!stored.empty() && WasLastShownAnotherDay(stored)) {
        ResetDailyCounts();
    }
    // Counts 0, 1 and 2 pass; 3 ends it for the day.
    return !GameEntry::Shop->IsBuyNewBie() && GameEntry::Setting->GetCount(NewBieViewDialogCountKey) < ShowingsADay;
}

}  // namespace

bool StarterOffer::IsAvailable() {
    return GameEntry::Shop->Get(Constant::IAP::NoviceGiftPID) && CheckSubOrNewBieDialog();
}

bool StarterOffer::ShowSubOrNewBieDialog() {
    if (!CheckSubOrNewBieDialog()) return false;
    SettingComponent& settings = *GameEntry::Setting;
    // Time and count are stored together; they are what the next check reads.
    DayValue::Write(SubOrNewBieLastDialogTimeKey, CommonTools::GetTimeStamp());
    settings.SetInt(NewBieViewDialogCountKey, settings.GetCount(NewBieViewDialogCountKey) + 1);
    settings.SetInt(LastDialogTypeKey, static_cast<int>(SubNewBieType::NewBie));
    UIExtension::OpenUIForm(UIFormId::NoviceGiftView, true);
    return true;
}

}  // namespace keepsake
