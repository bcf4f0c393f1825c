#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace keepsake {

/// Reads the kind of PNG that all our pictures are, 8 bits a channel and not interlaced, row by row as it inflates, so
/// that the pixels are held once: a general decoder holds every unpacked row beside them and then copies them, which
/// for a sheet of 2048 x 1648 is 13.5 MB more at the moment pictures are being decoded. None for other kinds, which
/// the general decoder reads, and for damage.
std::optional<Bitmap> ReadPlainPng(std::string_view bytes);

/// The same, handing each row of RGBA pixels to `row` as it comes, top first, with no picture held at all: for one
/// stored a band at a time. `start` hears the size first. False for other kinds and for damage, which may come after
/// some rows.
bool ReadPlainPng(std::string_view bytes, const std::function<void(PixelSize)>& start,
                  const std::function<void(int y, const uint8_t* rgba)>& row);

}  // namespace keepsake
