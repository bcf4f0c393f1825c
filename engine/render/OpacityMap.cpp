/*
 * Reduces a picture's alpha to one bit for each block of 2 by 2 pixels, then answers whether an
 * area is opaque by testing those bits a word at a time. Recent answers are kept, so asking about
 * the same area again needs no scan.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

namespace keepsake {

namespace {

constexpr size_t MaxAnswers = 32;

}  // namespace

// Sizes round up, so a width of 5 pixels has 3 blocks.
OpacityMap::OpacityMap(PixelSize size, const uint8_t* rgba)
    : _blocks{(size.width + BlockSide - 1) / BlockSide, (size.height + BlockSide - 1) / BlockSide},
      _wordsPerRow((_blocks.width + WordBits - 1) / WordBits),
      _seeThrough(static_cast<size_t>(_wordsPerRow) * _blocks.height) {
    const uint8_t* alpha = rgba + 3;
    for (int y = 0; y < size.height; ++y) {
        uint64_t* row = _seeThrough.data() + static_cast<size_t>(y / BlockSide) * _wordsPerRow;
        // One pixel below full alpha marks its whole block.
        for (int x = 0; x < size.width; ++x, alpha += Bitmap::Channels)
            row[x / BlockSide / WordBits] |= uint64_t{*alpha != 255} << (x / BlockSide % WordBits);
    }
    if (std::ranges::all_of(_seeThrough, [](uint64_t word) { return word == 0; }))
        _seeThrough = std::vector<uint64_t>();
}

bool OpacityMap::IsOpaque(PixelRect area) {
    // Without this, a map of no picture would pass for a wholly opaque one below.
    if (_blocks.Area() == 0) return false;
    if (_seeThrough.empty()) return true;
    for (const auto& [asked, opaque] : _answers)
        if (asked == area) return opaque;
    // The oldest answer makes room for the new one.
    if (_answers.size() == MaxAnswers) _answers.erase(_answers.begin());
    return _answers.emplace_back(area, Scan(area)).second;
}

bool OpacityMap::Scan(PixelRect area) const {
    const auto column = [this](int x) { return std::clamp(x / BlockSide, 0, _blocks.width - 1); };
    const auto row = [this](int y) { return std::clamp(y / BlockSide, 0, _blocks.height - 1); };
    // The block at the far edge counts too: x 2 and width 2 test columns 1 and 2.
    const int left = column(area.x), right = column(area.x + area.width);
    // The bits from `left` to `right` of each row, a word at a time.
    const auto bitsFrom = [](int first) { return ~uint64_t{0} << (first % WordBits); };
    // For a last column of 70 this keeps bits 0 to 6 of the second word.
    const auto bitsTo = [](int last) { return ~uint64_t{0} >> (WordBits - 1 - last % WordBits); };
    for (int y = row(area.y); y <= row(area.y + area.height); ++y) {
        const uint64_t* words = _seeThrough.data() + static_cast<size_t>(y) * _wordsPerRow;
        for (int word = left / WordBits; word <= right / WordBits; ++word) {
            uint64_t mask = ~uint64_t{0};
            if (word == left / WordBits) mask &= bitsFrom(left);
            if (word == right / WordBits) mask &= bitsTo(right);
            if (words[word] & mask) return false;
        }
    }
    return true;
}

}  // namespace keepsake
