/*
 * Draws with cairo on a 32-bit image surface and turns the result into PNG or JPEG bytes. The
 * surface is reached through the context that keeps it alive. Both encodings start from Rgba,
 * which undoes cairo's premultiplied alpha, and stb_image_write hands over its output in pieces
 * that Append gathers in a string.
 */
#include "bake/graphics/Canvas.h"

#include <stdexcept>

#include <stb/stb_image_write.h>

namespace keepsake::bake {

namespace {

constexpr int Channels = 4;

cairo_t* CreateContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds a reference of its own, so this gives up only the creator's, and the
    // surface lives as long as the context.
    cairo_surface_destroy(surface);
    return context;
}

void Append(void* target, void* bytes, int size) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), static_cast<size_t>(size));
}

}  // namespace

Canvas::Canvas(int width, int height) : _context(CreateContext(width, height), cairo_destroy) {
    // cairo gives no null pointer for a bad size or a lack of memory; the surface's error shows up
    // in the context's status.
    if (const cairo_status_t status = cairo_status(Context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

const uint32_t* Canvas::Pixels() const {
    // cairo may hold back drawing, so it has to be flushed before the memory is read directly.
    cairo_surface_flush(Surface());
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface()));
}

std::string Canvas::Rgba() const {
    const size_t count = static_cast<size_t>(Width()) * static_cast<size_t>(Height());
    std::string rgba(count * Channels, '\0');
    const uint32_t* pixels = Pixels();
    char* out = rgba.data();
    for (size_t i = 0; i < count; ++i, out += Channels) {
        const uint32_t alpha = pixels[i] >> 24;
        // A fully transparent pixel keeps its four zero bytes, and the division below never meets
        // a zero.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t premultiplied = (pixels[i] >> (16 - 8 * channel)) & 0xFF;
            // Half of alpha is added to round to the nearest value: a premultiplied 64 at alpha
            // 128 gives (16320 + 64) / 128 = 128.
            out[channel] = static_cast<char>((premultiplied * 255 + alpha / 2) / alpha);
        }
        out[3] = static_cast<char>(alpha);
    }
    return rgba;
}

std::string Canvas::Png() const {
    return EncodePng(Rgba(), Width(), Height());
}

std::string Canvas::Jpeg(int quality) const {
    std::string jpeg;
    if (!stbi_write_jpg_to_func(Append, &jpeg, Width(), Height(), Channels, Rgba().data(), quality))
        throw std::runtime_error("cannot encode a JPEG");
    return jpeg;
}

std::string EncodePng(const std::string& rgba, int width, int height) {
    std::string png;
    if (!stbi_write_png_to_func(Append, &png, width, height, Channels, rgba.data(), width * Channels))
        throw std::runtime_error("cannot encode a PNG");
    return png;
}

}  // namespace keepsake::bake
