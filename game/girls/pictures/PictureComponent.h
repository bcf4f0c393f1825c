#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "game/data/enums/StoryEnums.h"
#include "runtime/core/Component.h"

namespace keepsake {

class GallerySaver;
class PictureDownloadQueue;
class Texture;
class VideoClip;
struct DownloadStashData;

/// The one way to the stories' pictures and videos, by picture id: it says what is on the device, downloads what is
/// not, loads it, and saves it to the gallery. Downloads run one at a time and are announced with the events of
/// PictureEvents.h. Without internet a request is dropped, with no event.
///
/// In a layout: `placeholderTop` and `placeholderBottom`, the colours of the default texture.
class PictureComponent : public Component {
public:
    // The videos that a picture id may have.
    static constexpr char Idle[] = "idle";
    static constexpr char Finish[] = "finish";
    static constexpr char StoryOpen[] = "StoryOpen";
    static constexpr char StoryIdle[] = "StoryIdle";
    static constexpr char StoryFinish[] = "StoryFinish";

    PictureComponent();
    ~PictureComponent() override;
    void Bind(Binder& layout) override;
    /// Before the girls component: it settles which picture set is in force.
    void Init();

    /// Whether the player's entry link chose the deep picture set.
    static bool IsDeepPictureSet();
    static std::string GetPictureGroupName(int pictureId);
    static std::string GetVideoBytesGroupName(int pictureId);

    bool HasPictureAssetExisted(int pictureId) const;
    bool HasStoryOpenActionVideoAssetExisted(int pictureId) const;
    bool HasVideoBytesAssetExisted(int pictureId, std::string_view suffix) const;

    // Downloading. A group that is waiting or running already is left as it is.

    /// The picture and its videos, unless they are on the device.
    void DownloadPicture(int pictureId, PictureCategory category, int storyId);
    void PreLoadNextPicture(const std::vector<int>& pictureIds, PictureCategory category, int storyId);
    /// The same group, urgently.
    void DownloadStoryOpenActionVideo(int pictureId, PictureCategory category, int storyId);
    /// The gallery's copy of a video, which is saved when it arrives. Gives the group to follow; empty without
    /// internet.
    std::string DownLoadVideoBytes(int pictureId, PictureCategory category, std::string_view suffix);
    /// Moves those of these pictures that are waiting to the front, or back to their places.
    void PriorityDownload(const std::vector<int>& pictureIds, bool isPriority);
    /// Announces a picture that is on the device as finished, with no record; may ask for one that is not.
    void CheckAndLoadPictureAsset(int pictureId, bool autoDownload);

    /// Whether the game started without its web host and has not turned to it since.
    bool IsOfflineMode() const;
    /// Turns to the web host. Open requests are kept, and go there.
    void SetOnlineMode();

    // Loading.

    /// The callback gets null when the load fails, and at once when the picture is not on the device.
    void LoadTexture(int pictureId, Callback<std::shared_ptr<Texture>> onLoaded);
    /// `state` is one of the names above. `onLoaded` also hears the picture id.
    void LoadTextureVideo(int pictureId, std::string_view state,
                          Callback<int, std::shared_ptr<const VideoClip>> onLoaded, Callback<> onFailure = {});
    /// Stands in for a missing picture.
    const std::shared_ptr<Texture>& DefaultTexture();

    // Saving to the gallery. A toast tells how each file fared.

    void SaveDownLoadPicture(int pictureId);
    /// With no suffix, both "idle" and "finish".
    void SaveDownLoadVideo(int pictureId, std::string_view suffix = {});

private:
    void Update() override;
    /// False without a network. A game that started with no network still fetches from the device, which holds none
    /// of these files: once the network is back, this turns to the host first, as the download dialog does. One that
    /// turned away from a host that failed it stays away.
    bool CanDownload();
    void InitDeepLinkIndex();
    void OnDeepLinkChange();
    void OnArrived(const DownloadStashData& request);

    std::unique_ptr<PictureDownloadQueue> _queue;
    std::unique_ptr<GallerySaver> _gallery;
    std::string _onlineUrl, _offlineUrl;
    bool _startedWithoutNetwork = false;
    Color _placeholderTop, _placeholderBottom;
    std::shared_ptr<Texture> _defaultTexture;
};

}  // namespace keepsake
