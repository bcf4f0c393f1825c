/*
 * Renders SVG text with librsvg onto a Canvas of the wanted size, and turns a GError into a
 * std::runtime_error.
 */
#include "bake/graphics/Svg.h"

#include <stdexcept>

#include <librsvg/rsvg.h>

namespace keepsake::bake {

namespace {

[[noreturn]] void Fail(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed. A failure
    // without an error gets a general text.
    const std::string reason = error ? error->message : "cannot draw the SVG";
    g_clear_error(&error);
    throw std::runtime_error(reason);
}

}  // namespace

Canvas RenderSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    // The smart pointer gives back the handle's reference on each way out, the throw in Fail
    // included.
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!document) Fail(error);

    Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.Context(), &viewport, &error)) Fail(error);
    return canvas;
}

}  // namespace keepsake::bake
