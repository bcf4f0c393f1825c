#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace keepsake {

class Texture;

/// Where a `VideoPlayer` gets the frames and the sound of one clip. A feed repeats its clip without end, and is asked
/// for moments on that long timeline, which never go back.
class VideoFeed {
public:
    virtual ~VideoFeed() = default;

    /// Whether the first frame can be shown.
    virtual bool IsReady() const = 0;
    /// Empty while all is well.
    virtual std::string Error() const = 0;
    /// Brings the texture up to that moment.
    virtual void Show(Texture& target, double seconds) = 0;
    /// One lap in the form of an `AudioStream`, or nothing. Only once it is ready.
    virtual std::span<const int16_t> Sound() const { return {}; }

protected:
    /// Allows for rounding when a frame is due at the very moment asked for.
    static constexpr double Slack = 1e-4;
};

}  // namespace keepsake
