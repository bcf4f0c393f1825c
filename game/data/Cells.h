#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

// How the text of a table's cell becomes a value. Each throws `ParseError` for a text that does not fit.
namespace keepsake {

/// Digits with a leading sign.
void ReadCell(std::string_view cell, int& value);
/// The sign may also come last, and commas may group the digits. No exponent.
void ReadCell(std::string_view cell, float& value);
void ReadCell(std::string_view cell, bool& value);
void ReadCell(std::string_view cell, std::string& value);

/// Both ',' and '|' separate, and empty pieces count. An int is written as a float with no fraction: "5" or "5.0".
void ReadCell(std::string_view cell, std::vector<int>& values);
void ReadCell(std::string_view cell, std::vector<float>& values);
void ReadCell(std::string_view cell, std::vector<std::string>& values);

// Numbers with commas between them.

/// Four bytes, where `ParseColor` takes four floats.
Color ParseColor32(std::string_view cell);
Color ParseColor(std::string_view cell);
Rect ParseRect(std::string_view cell);
Vec2 ParseVector2(std::string_view cell);
Vec3 ParseVector3(std::string_view cell);
/// Also a quaternion.
Vec4 ParseVector4(std::string_view cell);

}  // namespace keepsake
