#pragma once

#include <memory>
#include <string>

#include "engine/core/FileSlice.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

class VideoClip;
using VideoClipPtr = std::shared_ptr<const VideoClip>;

/// An MP4 on disk, for a `VideoPlayer`. Only its header is read here.
class VideoClip {
public:
    /// Throws `MediaError` when it is not an MP4 with a picture.
    VideoClip(FileSlice source, std::string name);

    const std::string& Name() const { return _name; }
    const FileSlice& Source() const { return _source; }
    /// In seconds.
    double Length() const { return _length; }
    PixelSize Size() const { return _size; }
    /// Only the first is played.
    int AudioTrackCount() const { return _audioTrackCount; }

private:
    FileSlice _source;
    std::string _name;
    double _length = 0;
    PixelSize _size;
    int _audioTrackCount = 0;
};

}  // namespace keepsake
