/*
 * Writes pictures and videos to the gallery under names built from the picture id and the clock. A
 * picture comes in as a loaded texture, while a video is first loaded as raw bytes by its id and
 * suffix. The gallery's answer for both ends in ReportSave, which shows a message and counts
 * successes for analytics.
 */
#include "game/girls/pictures/GallerySaver.h"

#include "engine/core/Clock.h"
#include "engine/media/Gallery.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/girls/pictures/PictureAssets.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/notices/MessageView.h"
#include "runtime/resources/ResourceComponent.h"

namespace keepsake {

namespace {

using Constant::AnalyticsParamValue::SaveType_Pic;
using Constant::AnalyticsParamValue::SaveType_Video;

constexpr char AlbumName[] = "Keepsake";

// The player is told of either outcome, but only a success is sent to analytics.
void ReportSave(bool isSaved, int pictureId, int saveType) {
    MessageView::ShowMessage(isSaved ? "UI/Download/Success" : "UI/Download/Fail");
    if (isSaved) GameEntry::Analytics->OnSaveSuccessEvent(Constant::AnalyticsID::SAVESUCCESS, pictureId, saveType);
}

Gallery::Result Reporter(GallerySaver* owner, int pictureId, int saveType) {
    return {owner, [=](bool isSaved, const std::string& /*path*/) { ReportSave(isSaved, pictureId, saveType); }};
}

}  // namespace

void GallerySaver::SavePicture(int pictureId, const std::shared_ptr<Texture>& picture) {
    if (!picture) return ReportSave(false, pictureId, SaveType_Pic);
    // The ticks keep a second save of the same picture from reusing the first one's name.
    Gallery::SaveImage(*picture, AlbumName, Format("{0}_{1}.jpg", pictureId, Clock::Now().Ticks()),
                       Reporter(this, pictureId, SaveType_Pic));
}

void GallerySaver::SaveVideo(int pictureId, const std::string& suffix) {
    // The suffix is captured by value, because the load may finish after the caller's string is
    // gone.
    const auto save = [this, pictureId, suffix](const AssetPtr<BinaryAsset>& video) {
        Gallery::SaveVideo(video->Bytes(), AlbumName,
                           Format("{0}_{1}_{2}.mp4", pictureId, Clock::Now().Ticks(), suffix),
                           Reporter(this, pictureId, SaveType_Video));
    };
    GameEntry::Resource->LoadAsset<BinaryAsset>(
        PictureAssets::VideoBytes(pictureId, suffix), {this, save},
        [](const LoadFailure& failure) { CorvaneDebug::Log("Failed to load asset: " + failure.assetName); });
}

}  // namespace keepsake
