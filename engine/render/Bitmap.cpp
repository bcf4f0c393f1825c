/*
 * Reads PNG and JPEG bytes into rows of RGBA pixels, crops and samples them, and writes them out
 * again. Decoding passes the size check first, then tries the plain PNG reader, then stb, whose
 * block is copied over in parts. Offsets into `pixels` are worked out from `size`, so the two must
 * agree. Unreadable input gives an empty optional, while a failed write throws.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/render/PackedColor.h"
#include "engine/render/PngReader.h"

namespace keepsake {

namespace {

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

// The decoder knows many more formats, which pictures from outside have no business reaching.
bool IsPngOrJpeg(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

/// Hands back the whole pages inside a block that will not be read again. Those that hold its start and its end stay,
/// with whatever else they hold, such as the allocator's notes.
void ReleasePages(const uint8_t* from, size_t count) {
    // The start is rounded up and the end down, so neighbouring data stays: with 4096-byte pages,
    // a block from 5000 to 14000 gives back 8192 to 12288.
    static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(from) + page - 1) / page * page;
    const uintptr_t end = reinterpret_cast<uintptr_t>(from + count) / page * page;
    // A block without a whole page can end before it starts, as 5000 to 6000 gives 8192 and 4096;
    // the unsigned difference would then wrap to a huge length.
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
}

/// Copies a large block that will be freed without being read again, and hands each part back to the system once it
/// is copied: a picture the size of the screen is then held about once while it is copied, not twice.
void CopyReleasing(const uint8_t* from, size_t count, std::vector<uint8_t>& to) {
    constexpr size_t Part = 1 << 20;
    // Reserved at once, since growing on the way would hold an old and a new block together.
    to.reserve(count);
    for (size_t done = 0; done < count; done += Part) {
        const size_t part = std::min(Part, count - done);
        to.insert(to.end(), from + done, from + done + part);
        // Must follow the copy, as released bytes read as zero. A page shared with the next part
        // stays, so that part's first bytes are still there to copy.
        ReleasePages(from + done, part);
    }
}

void Append(void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

PixelRect PixelRect::Union(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Bitmap Bitmap::Filled(PixelSize size, Color color) {
    Bitmap bitmap{size, std::vector<uint8_t>(size.Area() * Channels)};
    const PackedColor pixel = Pack(color);
    for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = pixel[i % Channels];
    return bitmap;
}

std::optional<PixelSize> Bitmap::SizeOf(std::string_view bytes) {
    PixelSize size;
    if (!IsPngOrJpeg(bytes) || bytes.size() > INT_MAX) return std::nullopt;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr))
        return std::nullopt;
    // At four bytes a pixel, this holds a decoded picture to 8192 * 8192 * 4 bytes, or 256 MiB.
    if (size.width > MaxSide || size.height > MaxSide) return std::nullopt;
    return size;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // Refuses oversized pictures before their pixels are allocated, and ensures that the length
    // fits the int below.
    if (!SizeOf(bytes)) return std::nullopt;
    if (std::optional<Bitmap> plain = ReadPlainPng(bytes)) return plain;
    PixelSize size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &size.width, &size.height, nullptr,
                              Channels),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    Bitmap bitmap{size, {}};
    CopyReleasing(pixels.get(), size.Area() * Channels, bitmap.pixels);
    return bitmap;
}

void Bitmap::ReleaseRows(int first, int count) {
    const size_t rowBytes = static_cast<size_t>(size.width) * Channels;
    // Held to the vector's size, so the subtraction below cannot wrap. A row of 1000 pixels is
    // 4000 bytes, less than a 4096-byte page, so releasing such rows singly gives nothing back.
    const size_t from = std::min(static_cast<size_t>(std::max(first, 0)) * rowBytes, pixels.size());
    ReleasePages(pixels.data() + from,
                 std::min(static_cast<size_t>(std::max(count, 0)) * rowBytes, pixels.size() - from));
}

Color Bitmap::At(int x, int y) const {
    // Checked per axis, since an x past the width could land in the next row, still inside the
    // vector.
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) throw std::out_of_range("No such pixel.");
    const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * size.width + x) * Channels);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Bitmap Bitmap::Cropped(PixelRect area) const {
    const int left = std::clamp(area.x, 0, size.width), top = std::clamp(area.y, 0, size.height);
    // Summed in 64 bits so that it cannot overflow. In a picture 100 wide, x -10 and width 30 give
    // columns 0 to 20; a negative width gives none.
    const int right = static_cast<int>(std::clamp<int64_t>(int64_t{area.x} + area.width, left, size.width));
    const int bottom = static_cast<int>(std::clamp<int64_t>(int64_t{area.y} + area.height, top, size.height));
    Bitmap part{{right - left, bottom - top}};
    part.pixels.reserve(part.size.Area() * Channels);
    for (int y = top; y < bottom; ++y) {
        const uint8_t* row = pixels.data() + static_cast<size_t>(y) * size.width * Channels;
        part.pixels.insert(part.pixels.end(), row + left * Channels, row + right * Channels);
    }
    return part;
}

std::string Bitmap::ToPng() const {
    std::string png;
    // The last 0 is the stride, which stb takes as rows packed without gaps.
    if (pixels.empty() || !stbi_write_png_to_func(Append, &png, size.width, size.height, Channels, pixels.data(), 0))
        throw std::runtime_error("The picture cannot be written as PNG.");
    return png;
}

std::string Bitmap::ToJpeg(int quality) const {
    std::string jpeg;
    if (!stbi_write_jpg_to_func(Append, &jpeg, size.width, size.height, Channels, pixels.data(), quality))
        throw std::runtime_error("The picture cannot be written as JPEG.");
    return jpeg;
}

}  // namespace keepsake
