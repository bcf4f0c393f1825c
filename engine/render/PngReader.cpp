/*
 * Decodes common 8-bit PNG pictures row by row, without holding the whole inflated picture. The
 * chunk loop reads the header first, then the palette and transparency, and feeds each piece of
 * pixel data to a row reader, which inflates it, undoes the filter, expands the row to RGBA and
 * hands it on. Whatever it does not handle makes it return false, and so does damage that it
 * finds. The second `ReadPlainPng` gathers those rows into a bitmap.
 */
#include "engine/render/PngReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include <zlib.h>

namespace keepsake {

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);

enum ColorType : uint8_t { Gray = 0, Rgb = 2, Indexed = 3, GrayAlpha = 4, Rgba = 6 };

int ChannelsOf(uint8_t type) {
    switch (type) {
        case Gray:
        case Indexed: return 1;
        case GrayAlpha: return 2;
        case Rgb: return 3;
        case Rgba: return 4;
        // Zero marks a type that does not exist, which the header check refuses.
        default: return 0;
    }
}

uint32_t ReadBigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // The cast keeps a byte above 127 from being extended with its sign.
    for (const char byte : bytes.substr(0, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

uint8_t Paeth(int left, int above, int aboveLeft) {
    // With left 10, above 20 and corner 12 the guess is 18. The distances are 8, 2 and 6, so above
    // wins.
    const int guess = left + above - aboveLeft;
    const int toLeft = std::abs(guess - left), toAbove = std::abs(guess - above),
              toCorner = std::abs(guess - aboveLeft);
    // Ties go to left, then above, then the corner. The encoder used the same order, so changing
    // it would corrupt pixels.
    if (toLeft <= toAbove && toLeft <= toCorner) return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toAbove <= toCorner ? above : aboveLeft);
}

/// Undoes a row's filter in place; `step` is the bytes of a pixel. False for a filter that does not exist.
bool Unfilter(uint8_t filter, std::span<uint8_t> row, std::span<const uint8_t> above, int step) {
    const size_t count = row.size();
    switch (filter) {
        case 0: return true;
        case 1:
            // Sums wrap at 256, as the format intends. The first pixel has nothing to its left and
            // stays as it is.
            for (size_t i = step; i < count; ++i) row[i] += row[i - step];
            return true;
        case 2:
            for (size_t i = 0; i < count; ++i) row[i] += above[i];
            return true;
        case 3:
            // The sum is made as an int, so 200 and 100 average to 150 without overflowing a byte.
            for (size_t i = 0; i < count; ++i) row[i] += ((i >= size_t(step) ? row[i - step] : 0) + above[i]) / 2;
            return true;
        case 4:
            // With nothing to the left, left and corner count as zero, and the predictor then
            // comes down to the byte above.
            for (size_t i = 0; i < count; ++i)
                row[i] += i >= size_t(step) ? Paeth(row[i - step], above[i], above[i - step]) : above[i];
            return true;
        default: return false;
    }
}

/// What the chunks before the pixels say, and how to turn a row of them into RGBA.
struct Header {
    PixelSize size;
    uint8_t type = 0;
    int channels = 0;
    /// For an indexed picture; entries that the file leaves out are opaque black.
    std::array<std::array<uint8_t, 4>, 256> palette{};
    bool hasPalette = false;
    /// For grey and RGB: the one colour, in the low bytes of the file's 16-bit values, that is transparent.
    std::optional<std::array<uint8_t, 3>> transparent;

    void Expand(std::span<const uint8_t> row, uint8_t* to) const {
        const auto width = static_cast<size_t>(size.width);
        switch (type) {
            case Rgba: std::memcpy(to, row.data(), width * 4); return;
            case Rgb:
                for (size_t x = 0; x < width; ++x, to += 4) {
                    std::memcpy(to, &row[x * 3], 3);
                    // The colour is compared after filtering is undone, on the bytes just copied.
                    to[3] = transparent && std::equal(to, to + 3, transparent->begin()) ? 0 : 255;
                }
                return;
            case Gray:
                for (size_t x = 0; x < width; ++x, to += 4) {
                    to[0] = to[1] = to[2] = row[x];
                    to[3] = transparent && row[x] == (*transparent)[0] ? 0 : 255;
                }
                return;
            case GrayAlpha:
                for (size_t x = 0; x < width; ++x, to += 4) {
                    to[0] = to[1] = to[2] = row[x * 2];
                    to[3] = row[x * 2 + 1];
                }
                return;
            case Indexed:
                // The palette has 256 entries, so every byte is a valid index, even past the end
                // of the file's own palette.
                for (size_t x = 0; x < width; ++x, to += 4) std::memcpy(to, palette[row[x]].data(), 4);
                return;
            default: return;
        }
    }
};

/// The header's own chunk; none for a kind left to the general decoder.
std::optional<Header> ReadHeader(std::string_view data) {
    if (data.size() != 13) return std::nullopt;
    Header header;
    // A side of 2^31 or more turns negative here and fails the check below.
    header.size = {static_cast<int>(ReadBigEndian(data)), static_cast<int>(ReadBigEndian(data.substr(4)))};
    const auto depth = static_cast<uint8_t>(data[8]), compression = static_cast<uint8_t>(data[10]),
               filtering = static_cast<uint8_t>(data[11]), interlace = static_cast<uint8_t>(data[12]);
    header.type = static_cast<uint8_t>(data[9]);
    header.channels = ChannelsOf(header.type);
    // Sizes are checked here, before a buffer is made from them.
    if (header.size.width <= 0 || header.size.height <= 0 || header.size.width > Bitmap::MaxSide ||
        header.size.height > Bitmap::MaxSide || depth != 8 || header.channels == 0 || compression != 0 ||
        filtering != 0 || interlace != 0)
        return std::nullopt;
    for (auto& entry : header.palette) entry = {0, 0, 0, 255};
    return header;
}

/// Takes the palette and transparency chunks; false if they are damaged.
bool ReadAncillary(std::string_view type, std::string_view data, Header& header) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(data[i]); };
    if (type == "PLTE") {
        if (data.size() % 3 != 0 || data.size() > 256 * 3 || data.empty()) return false;
        // Sets full alpha, which a transparency chunk then lowers; the format puts the palette
        // first.
        for (size_t i = 0; i < data.size() / 3; ++i)
            header.palette[i] = {byte(i * 3), byte(i * 3 + 1), byte(i * 3 + 2), 255};
        header.hasPalette = true;
    } else if (type == "tRNS") {
        if (header.type == Indexed) {
            if (data.size() > 256) return false;
            // The chunk may be shorter than the palette, and the remaining entries stay opaque.
            for (size_t i = 0; i < data.size(); ++i) header.palette[i][3] = byte(i);
        } else if (header.type == Gray && data.size() == 2) {
            // The value is stored in two bytes, high byte first, so with 8-bit samples the second
            // one counts.
            header.transparent = {{byte(1), 0, 0}};
        } else if (header.type == Rgb && data.size() == 6) {
            header.transparent = {{byte(1), byte(3), byte(5)}};
        } else {
            // Types that have an alpha channel may not have this chunk as well.
            return false;
        }
    }
    // Other chunks that reach this point are optional ones and are passed over.
    return true;
}

/// Inflates the pixel data as it comes, chunk by chunk, and hands on each whole row.
class RowReader {
public:
    // Header and sink are held by reference and must outlive the reader. The row above the first
    // starts as zeros, which is what the filters expect there.
    RowReader(const Header& header, const std::function<void(int y, const uint8_t* rgba)>& sink)
        : _header(header),
          _sink(sink),
          _row(static_cast<size_t>(header.size.width) * header.channels),
          _above(_row.size()),
          _rgba(static_cast<size_t>(header.size.width) * Bitmap::Channels) {
        _ready = inflateInit(&_stream) == Z_OK;
    }
    ~RowReader() { inflateEnd(&_stream); }
    // The inflater's state belongs to this one stream, and a copy would free it twice.
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    bool Done() const { return _rowsRead == _header.size.height; }

    /// False when the data is damaged.
    bool Take(std::string_view data) {
        if (!_ready) return false;
        // zlib's input pointer is not const in its default form, though the bytes are only read.
        _stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        _stream.avail_in = static_cast<uInt>(data.size());
        while (!Done()) {
            // Each row starts with the byte that names its filter.
            uint8_t* const target = _filled == 0 ? &_filter : _row.data() + _filled - 1;
            // First the filter byte alone, then what is left of the row. A row of 2 RGB pixels
            // asks for 1 byte and then 6. If a chunk ends after 4 of those, the next call asks for
            // the other 2.
            const size_t wanted = _filled == 0 ? 1 : _row.size() + 1 - _filled;
            _stream.next_out = target;
            _stream.avail_out = static_cast<uInt>(wanted);
            // The inflater may hold back output when the room runs out, so it is called again until it leaves room
            // unfilled, whether or not this chunk has bytes left.
            const int result = inflate(&_stream, Z_NO_FLUSH);
            // Z_BUF_ERROR only means that no progress was possible, as when the chunk is used up,
            // so it is not damage.
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return false;
            _filled += wanted - _stream.avail_out;
            if (_filled == _row.size() + 1 && !FinishRow()) return false;
            // A stream that ends before the last row is too short for the picture.
            if (result == Z_STREAM_END) return Done();
            // Room left over means the input has run out. The partial row waits for the next
            // chunk.
            if (_stream.avail_out > 0) break;
        }
        return true;
    }

private:
    bool FinishRow() {
        // Needs the row above already unfiltered, so rows must be finished in order.
        if (!Unfilter(_filter, _row, _above, _header.channels)) return false;
        _header.Expand(_row, _rgba.data());
        _sink(_rowsRead, _rgba.data());
        // The finished row becomes the one above. The old buffer is overwritten by the next row,
        // so nothing is copied.
        std::swap(_row, _above);
        _filled = 0;
        ++_rowsRead;
        return true;
    }

    const Header& _header;
    const std::function<void(int y, const uint8_t* rgba)>& _sink;
    z_stream _stream{};
    bool _ready = false;
    std::vector<uint8_t> _row, _above, _rgba;
    uint8_t _filter = 0;
    /// Of the current row, the filter byte included.
    size_t _filled = 0;
    int _rowsRead = 0;
};

}  // namespace

// Rows are handed on as they are decoded, so false can still come after `start` and some calls of
// `row`. The caller must then discard what it received.
bool ReadPlainPng(std::string_view bytes, const std::function<void(PixelSize)>& start,
                  const std::function<void(int y, const uint8_t* rgba)>& row) {
    if (!bytes.starts_with(Signature)) return false;
    bytes.remove_prefix(Signature.size());
    std::optional<Header> header;
    std::optional<RowReader> rows;
    // A chunk takes 12 bytes besides its data: length, type and checksum.
    while (bytes.size() >= 12) {
        const uint32_t length = ReadBigEndian(bytes);
        const std::string_view type = bytes.substr(4, 4);
        // Subtracting from the size, which is at least 12 here, avoids the overflow that adding 12
        // to a huge length could cause.
        if (length > bytes.size() - 12) return false;
        const std::string_view data = bytes.substr(8, length);
        // Steps past the checksum as well, without reading it.
        bytes.remove_prefix(12 + length);

        if (!header) {
            // The header must be the first chunk, as everything after it depends on the type and
            // size.
            if (type != "IHDR") return false;
            header = ReadHeader(data);
            if (!header) return false;
        } else if (type == "IDAT") {
            // Pixels of an indexed picture have no colours without a palette.
            if (header->type == Indexed && !header->hasPalette) return false;
            // Pixel data may be split over several chunks that form one stream, so the reader is
            // made once and kept.
            if (!rows) {
                start(header->size);
                rows.emplace(*header, row);
            }
            if (!rows->Take(data)) return false;
        } else if (type == "IEND") {
            break;
        } else if (rows) {
            // Nothing after the pixels changes them.
            continue;
        } else if (type == "CgBI" || (std::isupper(static_cast<unsigned char>(type[0])) && type != "PLTE")) {
            // A variant, or a part that must be understood and is not.
            return false;
        } else if (!ReadAncillary(type, data, *header)) {
            return false;
        }
    }
    // False for a file without pixel data or with rows missing. A file that stops after its last
    // row still counts.
    return rows && rows->Done();
}

std::optional<Bitmap> ReadPlainPng(std::string_view bytes) {
    Bitmap bitmap;
    const auto start = [&](PixelSize size) {
        bitmap.size = size;
        // Makes room for the whole picture before the first row arrives.
        bitmap.pixels.resize(size.Area() * Bitmap::Channels);
    };
    const auto row = [&](int y, const uint8_t* rgba) {
        const size_t rowBytes = static_cast<size_t>(bitmap.size.width) * Bitmap::Channels;
        std::memcpy(bitmap.pixels.data() + y * rowBytes, rgba, rowBytes);
    };
    // A picture that fails halfway is dropped along with the rows it already has.
    if (!ReadPlainPng(bytes, start, row)) return std::nullopt;
    return bitmap;
}

}  // namespace keepsake
