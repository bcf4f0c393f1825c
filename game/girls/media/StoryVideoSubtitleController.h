#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Label;
class VideoPlayer;
struct CorvaneStoryVideoSubtitleInfo;

/// Shows the lines of a story video in time with its player. Place the layout piece `<StorySubtitles bind="…"/>` where
/// the foot of the panel is to be.
class StoryVideoSubtitleController : public Behaviour {
public:
    void Bind(Binder& layout) override;

    /// Follows the player until `Stop`, unless subtitles are switched off. `videoId` is the video's picture id.
    void Play(Ref<VideoPlayer> videoPlayer, int videoId);
    /// Hiding the node does the same.
    void Stop();

private:
    void OnCreate() override { Stop(); }
    void OnDisable() override { Stop(); }
    void Update() override;
    void Show(const CorvaneStoryVideoSubtitleInfo& line);
    void Hide();

    Ref<Node> _objContent;
    Ref<Label> _txtSubtitle;

    Ref<VideoPlayer> _videoPlayer;
    /// By their start; null when there are none.
    const std::vector<CorvaneStoryVideoSubtitleInfo>* _subtitleList = nullptr;
    const CorvaneStoryVideoSubtitleInfo* _shownLine = nullptr;
};

}  // namespace keepsake
