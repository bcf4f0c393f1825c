/*
 * Makes an OpenGL ES 3 context current on the constructing thread without any surface, so drawing
 * needs a framebuffer object. The contexts share one display that outlives them.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <stdexcept>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace keepsake {

namespace {

// Opened once and never closed: loading the driver is slow, and unloading it loses its memory.
EGLDisplay Display() {
    // The outcome is kept even when both displays fail; `eglCreateContext` then fails too, and the
    // constructor throws.
    static const EGLDisplay display = [] {
        EGLDisplay surfaceless = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (eglInitialize(surfaceless, nullptr, nullptr)) return surfaceless;
        EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
        return eglInitialize(usual, nullptr, nullptr) ? usual : EGL_NO_DISPLAY;
    }();
    return display;
}

}  // namespace

OffscreenContext::OffscreenContext() {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLDisplay display = Display();
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    if (_context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) return;
    // The destructor does not run after a constructor throws, so the context is destroyed here.
    if (_context) eglDestroyContext(display, _context);
    throw std::runtime_error("OpenGL ES 3 is not available; README.md lists what to install.");
}

OffscreenContext::~OffscreenContext() {
    // Released first, since EGL puts off destroying a context that is still current.
    eglMakeCurrent(Display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Display(), _context);
}

}  // namespace keepsake
