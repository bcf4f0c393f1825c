#pragma once

namespace keepsake {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives. Throws when there is none to be had.
class OffscreenContext {
public:
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _context;
};

}  // namespace keepsake
