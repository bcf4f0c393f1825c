#pragma once

#include "engine/render/Texture.h"

namespace keepsake {

class Node;

/// Draws the stage with OpenGL ES. Nothing is set up before the first call: it then uses the window's context, or makes
/// one that needs no display, and throws when the machine has none to give.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int graphics = 0;
        int vertices = 0;
    };
    /// What the graphics context holds of the textures; with software OpenGL that is the process's own memory.
    struct TextureMemory {
        int textures = 0;
        int64_t bytes = 0;
    };

    /// The stage as it stands, at the screen's size.
    static Bitmap Capture();
    static void SavePng(const Path& file);
    /// As a frame of the window draws the stage, into a blank texture of the screen's size: unlike `Capture`, when two
    /// videos change in one frame and their frames could not be stored ahead, the second may show its new frame only
    /// in the next.
    static void DrawFrameInto(const TexturePtr& target);
    /// Draws a node and all below it into a blank texture, which its rectangle fills.
    static void RenderTo(const TexturePtr& target, Node& node);
    /// The same at the screen's size, read back.
    static Bitmap Capture(Node& node);
    /// Of the latest drawing.
    static Statistics LastFrame();
    /// Whether frames are drawn: in a window, or since something was drawn without one, or once a window has been
    /// promised. Only then is it worth decoding pictures ahead of the frame that shows them.
    static bool IsDrawing();
    /// Promises a window before it is open, so that pictures are decoded ahead while it opens.
    static void WillDraw();
    static TextureMemory HeldTextures();
    /// The game has moved to a screen that covers all that was shown, as a loading screen does on the way into a level:
    /// the copies of pictures held now that the next drawing leaves out go with it, rather than once they have not been
    /// drawn for a while and all the copies hold too much, so that what the new screen brings in does not come on top
    /// of them. Those that it draws stay.
    static void ScreenLeft();
    /// For `Texture`, as it is given a video frame: the frame may be stored ahead of the drawing that shows it.
    static void VideoFrameSet(Texture& texture);

    /// For the window: draws into the bound framebuffer. False, and nothing is drawn, when the picture would be the
    /// same as last time and `force` is off.
    static bool DrawFrame(bool force);
    /// For the window: frees all that lives in the context, before that goes.
    static void Release();
};

}  // namespace keepsake
