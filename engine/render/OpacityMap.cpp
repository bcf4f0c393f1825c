#include "engine/render/OpacityMap.h"

#include <algorithm>
#include <cstring>

namespace keepsake {

namespace {

constexpr size_t MaxAnswers = 32;

}  // namespace

OpacityMap::OpacityMap(PixelSize size, const uint8_t* rgba)
    : _blocks{(size.width + BlockSide - 1) / BlockSide, (size.height + BlockSide - 1) / BlockSide},
      _seeThrough(_blocks.Area()) {
    const uint8_t* alpha = rgba + 3;
    for (int y = 0; y < size.height; ++y) {
        uint8_t* row = _seeThrough.data() + static_cast<size_t>(y / BlockSide) * _blocks.width;
        for (int x = 0; x < size.width; ++x, alpha += Bitmap::Channels) row[x / BlockSide] |= *alpha != 255;
    }
    if (!_seeThrough.empty() && !std::memchr(_seeThrough.data(), 1, _seeThrough.size()))
        _seeThrough = std::vector<uint8_t>();
}

bool OpacityMap::IsOpaque(PixelRect area) {
    if (_blocks.Area() == 0) return false;
    if (_seeThrough.empty()) return true;
    for (const auto& [asked, opaque] : _answers)
        if (asked == area) return opaque;
    if (_answers.size() == MaxAnswers) _answers.erase(_answers.begin());
    return _answers.emplace_back(area, Scan(area)).second;
}

bool OpacityMap::Scan(PixelRect area) const {
    const auto column = [this](int x) { return std::clamp(x / BlockSide, 0, _blocks.width - 1); };
    const auto row = [this](int y) { return std::clamp(y / BlockSide, 0, _blocks.height - 1); };
    const int left = column(area.x), right = column(area.x + area.width);
    for (int y = row(area.y); y <= row(area.y + area.height); ++y)
        if (std::memchr(&_seeThrough[static_cast<size_t>(y) * _blocks.width + left], 1, right - left + 1)) return false;
    return true;
}

}  // namespace keepsake
