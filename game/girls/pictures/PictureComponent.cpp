/*
 * Answers whether a picture or video is on the device, queues what is missing, and loads or saves
 * what is there. Download requests pass through CanDownload to the queue, and OnArrived gets a
 * request back from it and sends gallery videos on to the saver. Loads go to the resource
 * component and end in the caller's callbacks. It also holds the online and offline addresses and
 * switches between them when the network returns, and it keeps the deep link index stored and
 * reported. Init must run before downloads, since it sets up the queue and both addresses.
 */
#include "game/girls/pictures/PictureComponent.h"

#include "engine/core/Math.h"
#include "engine/net/Network.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/PictureEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/girls/pictures/GallerySaver.h"
#include "game/girls/pictures/PictureAssets.h"
#include "game/girls/pictures/PictureDownloadQueue.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/CorvaneBuiltinDataComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"
#include "runtime/resources/ResourceComponent.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PictureComponent);

namespace {

// In unpacked mode everything counts as present without a lookup, so nothing is queued for
// pictures or story videos there.
bool IsPresent(const std::string& assetName) {
    ResourceComponent& resources = *GameEntry::Resource;
    return resources.Mode() == ResourceMode::Unpacked || resources.HasAsset(assetName) == HasAssetResult::Present;
}

// Saves the index for later runs and sets it as a common analytics property, so the two stay the
// same.
void StoreAndReportDeepLinkIndex() {
    GameEntry::Setting->SetInt(Constant::Setting::DeepLinkIndexKey, *Constant::DeepLinkIndex);
    GameEntry::Analytics->DynamicCommonProperties(Constant::AnalyticsParam::DEEPLINKID,
                                                  ToString(*Constant::DeepLinkIndex), true);
}

/// A soft wash from top to bottom, in the shape of the pictures.
TexturePtr MakePlaceholder(Color top, Color bottom) {
    constexpr PixelSize Size{48, 64};
    Bitmap wash{Size, {}};
    for (int y = 0; y < Size.height; ++y) {
        // Builds one row at a time. Row 0 has the top colour and row 63 the bottom one, because
        // the divisor is 63; being a float, it also keeps the division from rounding down to 0.
        const Bitmap row = Bitmap::Filled({Size.width, 1}, Lerp(top, bottom, y / (Size.height - 1.0f)));
        wash.pixels.insert(wash.pixels.end(), row.pixels.begin(), row.pixels.end());
    }
    return Texture::FromBitmap(std::move(wash), "DefaultTexture");
}

}  // namespace

// The queue gets OnArrived as its callback, through which a finished gallery video finds its way
// to the saver.
PictureComponent::PictureComponent()
    : _queue(std::make_unique<PictureDownloadQueue>(
          Callback<const DownloadStashData&>(this, &PictureComponent::OnArrived))),
      _gallery(std::make_unique<GallerySaver>()) {}

// Defined here, where the queue and saver types are complete, as unique_ptr needs them to be when
// it deletes.
PictureComponent::~PictureComponent() = default;

void PictureComponent::Bind(Binder& layout) {
    layout.Value("placeholderTop", _placeholderTop);
    layout.Value("placeholderBottom", _placeholderBottom);
}

void PictureComponent::Init() {
    _queue->Init();
    InitDeepLinkIndex();
    // Without version information the online address stays as it was.
    if (const auto& version = GameEntry::BuiltinData->GetVersionInfo())
        _onlineUrl = CorvaneBuiltinDataComponent::UpdatePrefixOf(*version);
    _offlineUrl = GameEntry::Resource->ReadOnlyPath();
    // Taken once at the start. CanDownload later uses it to tell a game that began offline from
    // one whose address should be left alone.
    _startedWithoutNetwork = GameEntry::Resource->Mode() == ResourceMode::Updatable && !Network::IsReachable();
}

bool PictureComponent::IsDeepPictureSet() {
    return *Constant::DeepLinkIndex == 1 || *Constant::DeepLinkIndex == 2;
}

// Pictures and story videos share this group, so picture 12 and its opening video are both asked
// for as Group12.
std::string PictureComponent::GetPictureGroupName(int pictureId) {
    return Format("Group{0}", pictureId);
}

// The gallery copies have a group of their own, Group12DLBytes for picture 12, and are not fetched
// along with the picture.
std::string PictureComponent::GetVideoBytesGroupName(int pictureId) {
    return Format("Group{0}DLBytes", pictureId);
}

bool PictureComponent::HasPictureAssetExisted(int pictureId) const {
    return IsPresent(PictureAssets::Picture(pictureId));
}

bool PictureComponent::HasStoryOpenActionVideoAssetExisted(int pictureId) const {
    return IsPresent(PictureAssets::Video(pictureId, StoryOpen));
}

bool PictureComponent::HasVideoBytesAssetExisted(int pictureId, std::string_view suffix) const {
    return IsPresent(PictureAssets::VideoBytes(pictureId, suffix));
}

void PictureComponent::DownloadPicture(int pictureId, PictureCategory category, int storyId) {
    // Presence is tested first, so a picture already on the device neither needs the network nor
    // causes a switch to the online address.
    if (HasPictureAssetExisted(pictureId) || !CanDownload()) return;
    _queue->AddDownLoadTask({.PicId = pictureId,
                             .StoryId = storyId,
                             .GroupName = GetPictureGroupName(pictureId),
                             .loadType = DownLoadType::Picture,
                             .Category = category});
}

void PictureComponent::PreLoadNextPicture(const std::vector<int>& pictureIds, PictureCategory category, int storyId) {
    for (const int pictureId : pictureIds) DownloadPicture(pictureId, category, storyId);
}

void PictureComponent::DownloadStoryOpenActionVideo(int pictureId, PictureCategory category, int storyId) {
    // Looks for the video itself, not the picture, although both belong to the same group. The
    // request is marked as priority.
    if (HasStoryOpenActionVideoAssetExisted(pictureId) || !CanDownload()) return;
    _queue->AddDownLoadTask({.PicId = pictureId,
                             .StoryId = storyId,
                             .GroupName = GetPictureGroupName(pictureId),
                             .loadType = DownLoadType::StoryVideo,
                             .Category = category,
                             .IsPriority = true});
}

// Returns the group name for a DownLoadingView to follow, or an empty string when there is no
// network and nothing was queued. Presence is not tested here: a video that is already there is
// queued too, as its arrival is what leads to the save.
std::string PictureComponent::DownLoadVideoBytes(int pictureId, PictureCategory category, std::string_view suffix) {
    if (!CanDownload()) return {};
    std::string groupName = GetVideoBytesGroupName(pictureId);
    _queue->AddDownLoadTask({.PicId = pictureId,
                             .GroupName = groupName,
                             .loadType = DownLoadType::VideoBytes,
                             .Category = category,
                             .VideoSuffix = std::string(suffix)});
    return groupName;
}

void PictureComponent::PriorityDownload(const std::vector<int>& pictureIds, bool isPriority) {
    _queue->PriorityDownload(pictureIds, isPriority);
}

// A picture that is present is announced by the same event as a finished download, so listeners
// need only one path. That event carries no request, and they must expect null. A missing picture
// without autoDownload gives no event from here.
void PictureComponent::CheckAndLoadPictureAsset(int pictureId, bool autoDownload) {
    if (HasPictureAssetExisted(pictureId))
        GameEntry::Event->Fire(PictureDownloadEndEventArgs{pictureId, nullptr, true});
    else if (autoDownload)
        DownloadPicture(pictureId, PictureCategory::MainLevel, 0);
}

// Offline means that the update address is the local read-only path which Init noted.
bool PictureComponent::IsOfflineMode() const {
    return GameEntry::Resource->UpdatePrefixUri() == _offlineUrl;
}

void PictureComponent::SetOnlineMode() {
    CorvaneDebug::Log("SetOnlineMode = " + _onlineUrl);
    GameEntry::Resource->SetUpdatePrefixUri(_onlineUrl);
}

// More than a test: with the network back, it moves a game that started offline to the online
// address before anything is queued. Callers therefore ask it last, just before adding a task.
bool PictureComponent::CanDownload() {
    if (!Network::IsReachable()) return false;
    if (_startedWithoutNetwork && IsOfflineMode()) SetOnlineMode();
    return true;
}

void PictureComponent::LoadTexture(int pictureId, Callback<TexturePtr> onLoaded) {
    // A missing picture is answered with null at once, before this method returns. A failed load
    // gives null as well, so callers handle a single case.
    if (!HasPictureAssetExisted(pictureId)) return onLoaded(nullptr);
    GameEntry::Resource->LoadAsset<Texture>(PictureAssets::Picture(pictureId), onLoaded,
                                            {this, [onLoaded] { onLoaded(nullptr); }});
}

void PictureComponent::LoadTextureVideo(int pictureId, std::string_view state,
                                        Callback<int, std::shared_ptr<const VideoClip>> onLoaded,
                                        Callback<> onFailure) {
    // Refused before any path is built. Only the failure callback runs, so onLoaded receives
    // positive ids only.
    if (pictureId <= 0 || state.empty()) {
        Log::Warning(Format("LoadTextureVideo invalid arguments, PictureID={0}, State={1}", pictureId, state));
        return onFailure();
    }
    const std::string assetName = PictureAssets::Video(pictureId, state);
    // The id is passed along with the clip so that a receiver can tell a late load from the one it
    // still wants.
    const auto deliver = [=](AssetPtr<VideoClip> clip) {
        CorvaneDebug::Log("LoadTextureVideo Path TextAsset Finish" + assetName);
        onLoaded(pictureId, std::move(clip));
    };
    // The state is copied into a string, because the view's text may be gone when the failure
    // arrives.
    const auto fail = [=, state = std::string(state)](const LoadFailure& failure) {
        if (failure.status == LoadResourceStatus::AssetError) {
            Log::Warning(Format("LoadTextureVideo invalid asset type, AssetName={0}, PictureID={1}, State={2}",
                                assetName, pictureId, state));
        } else {
            CorvaneDebug::Log(Format("{0}Failed to load asset: {1}", failure.status, assetName));
        }
        onFailure();
    };
    GameEntry::Resource->LoadAsset<VideoClip>(assetName, {this, deliver}, {this, fail});
}

const TexturePtr& PictureComponent::DefaultTexture() {
    // Made on first use and then kept. The colours must be bound by then, as later changes to them
    // have no effect on the texture.
    if (!_defaultTexture) _defaultTexture = MakePlaceholder(_placeholderTop, _placeholderBottom);
    return _defaultTexture;
}

void PictureComponent::SaveDownLoadPicture(int pictureId) {
    // A load that fails passes null on to SavePicture, which reports the failed save to the
    // player.
    LoadTexture(pictureId,
                {this, [this, pictureId](const TexturePtr& picture) { _gallery->SavePicture(pictureId, picture); }});
}

void PictureComponent::SaveDownLoadVideo(int pictureId, std::string_view suffix) {
    // A given suffix saves that one video; an empty one saves both the idle and the finish video,
    // each with its own message.
    if (!suffix.empty()) return _gallery->SaveVideo(pictureId, std::string(suffix));
    _gallery->SaveVideo(pictureId, Idle);
    _gallery->SaveVideo(pictureId, Finish);
}

void PictureComponent::Update() {
    _queue->Update();
}

void PictureComponent::InitDeepLinkIndex() {
    // An index that has arrived in this run wins over the stored one.
    int& index = *Constant::DeepLinkIndex;
    // Zero stands for no index yet. With 0 in memory and 2 stored, 2 is taken over; with 1 in
    // memory, 1 stays and replaces the stored 2.
    if (index == 0) index = GameEntry::Setting->GetInt(Constant::Setting::DeepLinkIndexKey);
    StoreAndReportDeepLinkIndex();
    GameEntry::Event->Subscribe<DeepLinkChangeEventArgs>(this, &PictureComponent::OnDeepLinkChange);
}

void PictureComponent::OnDeepLinkChange() {
    // A change to 0 is skipped, so it does not wipe the stored index.
    if (*Constant::DeepLinkIndex != 0) StoreAndReportDeepLinkIndex();
}

void PictureComponent::OnArrived(const DownloadStashData& request) {
    // Pictures and story videos need no further step here; only the byte copies are meant for the
    // player's gallery.
    if (request.loadType == DownLoadType::VideoBytes) SaveDownLoadVideo(request.PicId, request.VideoSuffix);
}

}  // namespace keepsake
