#pragma once

namespace keepsake {

/// Whether story and idle videos play without sound, which follows the voice switch.
class VideoAudioControlUtility {
public:
    static bool IsVoiceMuted();
    static bool ShouldMuteIdleVideo(bool presetMute = false) { return presetMute || IsVoiceMuted(); }
    static bool ShouldMuteFinishVideo(bool presetMute = false) { return presetMute || IsVoiceMuted(); }
    /// Has the forms that play videos ask again.
    static void RefreshVideoAudioState();
};

}  // namespace keepsake
