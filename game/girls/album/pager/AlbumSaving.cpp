/*
 * Puts payment in front of saving to the gallery. Both paths first look for an earlier unlock,
 * then take payment if there is none, record the unlock, tell the caller and write the file. The
 * picture path may finish long after the call, once the offer is settled; the video path settles
 * its gem at once.
 */
#include "game/girls/album/pager/AlbumSaving.h"

#include "game/data/constants/AnalyticsNames.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/girls/album/AlbumData.h"
#include "game/girls/media/DownLoadingViewData.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/store/Spend.h"
#include "game/store/VideoOffer.h"
#include "game/store/shortage/CurrencyShortageData.h"

namespace keepsake {

namespace {

// What the reports call this place.
constexpr int AdScene = 8;
constexpr int GemScene = 2;

void ReportSave(int picId, int saveType) {
    GameEntry::Analytics->OnSaveClickEvent(Constant::AnalyticsID::SAVECLICK, picId, saveType);
}

void WriteVideo(const AlbumData& slot) {
    PictureComponent& pictures = *GameEntry::Picture;
    // A video already on the device is saved and reported straight away. Otherwise its download is
    // requested, and no save is reported here.
    if (pictures.HasVideoBytesAssetExisted(slot.picId, slot.VideoSuffix)) {
        pictures.SaveDownLoadVideo(slot.picId, slot.VideoSuffix);
        ReportSave(slot.picId, Constant::AnalyticsParamValue::SaveType_Video);
        return;
    }
    const std::string group = pictures.DownLoadVideoBytes(slot.picId, PictureCategory::MainLevel, slot.VideoSuffix);
    // The waiting dialog follows the download by its group, so without a group it is not opened.
    if (!group.empty()) UIExtension::OpenUIForm(UIFormId::DownLoadingView, DownLoadingViewData{group});
}

}  // namespace

void AlbumSaving::SavePicture(int picId, Callback<> onUnlocked) {
    // Captures by value, because the offer may call this after `SavePicture` has returned and its
    // locals are gone.
    const auto save = Callback<>::Unowned([picId, onUnlocked] {
        // Recorded before `onUnlocked` runs, so that a screen refreshing itself there already
        // reads the picture as unlocked.
        GameEntry::Level->UnlockNormalPicture(picId);
        onUnlocked();
        ReportSave(picId, Constant::AnalyticsParamValue::SaveType_Pic);
        GameEntry::Picture->SaveDownLoadPicture(picId);
    });
    if (GameEntry::Level->GetUnlockNormalPic(picId)) return save();

    // Watching the ad saves the picture and then reports the ad; a spent ticket runs `save` alone,
    // as there is no ad to report.
    const auto onWatched = Callback<const CorvaneAdData&>::Unowned([save](const CorvaneAdData& ad) {
        save();
        GameEntry::Analytics->OnShuShuAdRewardShowEvent(Constant::AnalyticsID::ADREWARDSHOW, AdScene, ad);
    });
    VideoOffer{.ticketScene = AdScene, .onWatched = onWatched, .onTicketSpent = save}.Present();
}

void AlbumSaving::SaveVideo(const AlbumData& slot, Callback<> onUnlocked) {
    // An unlocked video skips `Spend` through the short circuit, so a second save costs nothing.
    // When `Spend` fails, the shortage dialog opens and nothing is unlocked.
    if (!GameEntry::Level->GetUnlockVideo(slot.picId) && !Spend(CurrencyType::Gem, VideoPrice, GemScene)) {
        UIExtension::OpenUIForm(UIFormId::CurrencyShortageView, CurrencyShortageData{CurrencyType::Gem, VideoPrice});
        return;
    }
    GameEntry::Level->UnlockNormalPicture(slot.picId);
    GameEntry::Level->UnlockVideo(slot.picId);
    onUnlocked();
    WriteVideo(slot);
}

}  // namespace keepsake
