#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace keepsake {

/// The pixels that the canvas is shown on, with or without a window: 720 x 1280 until told otherwise. The design size
/// is always wholly visible; a taller screen gives the canvas more height, and a wider one gets side bars.
class Screen {
public:
    /// With the side bars.
    static PixelSize Size();
    /// Also resizes the stage's root.
    static void SetSize(PixelSize size);
    /// The part that shows the canvas. Its size is what the game takes for that of the phone's screen.
    static PixelRect Viewport();
    static int Width() { return Viewport().width; }
    static int Height() { return Viewport().height; }
    /// What no notch or system bar covers, in the viewport's pixels: on a desktop, all of it.
    static Rect SafeArea();

    static Vec2 CanvasSize();
    static float PixelsPerUnit();
    /// Pixels count from the top left of the whole screen.
    static Vec2 ToWorld(Vec2 pixel);
    static Vec2 ToPixel(Vec2 world);

    /// Whether frames are drawn for someone to see.
    static bool HasWindow();
    static void SetHasWindow(bool has);
};

}  // namespace keepsake
