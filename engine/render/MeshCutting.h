#pragma once

#include "engine/render/Mesh.h"

// Cuts a list of triangles down to a shape.
namespace keepsake {

void CutToRect(std::vector<Vertex>& triangles, const Rect& rect);
/// Keeps that fraction of a full turn around `center`, starting from straight up.
void CutToSector(std::vector<Vertex>& triangles, Vec2 center, float turns, bool clockwise);

}  // namespace keepsake
