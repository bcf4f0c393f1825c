/*
 * Numbers the requests for a graphic with a counter on its node, so that a late load can tell it
 * has been overtaken.
 */
#include "framework/ui/SpriteTicket.h"

#include "engine/scene/Node.h"

namespace keepsake {

namespace {

struct TicketCounter final : Behaviour {
    int latest = 0;
};

}  // namespace

// The first ticket gets 1; a second raises the counter to 2, and the first is no longer the
// latest.
GraphicTicket::GraphicTicket(Graphic& graphic)
    : _graphic(graphic), _serial(++graphic.GetNode().GetOrAdd<TicketCounter>().latest) {}

bool GraphicTicket::IsLatest() const {
    const TicketCounter* counter = _graphic ? _graphic->GetNode().Find<TicketCounter>() : nullptr;
    return counter && counter->latest == _serial;
}

SpriteTicket::SpriteTicket(Image& image, bool setNativeSize)
    : GraphicTicket(image), _image(image), _spriteBefore(image.GetSprite()), _setNativeSize(setNativeSize) {}

bool SpriteTicket::Show(SpritePtr sprite) const {
    if (!IsLatest()) return false;
    // Comes before the sprite check, so an image hidden while it waited is shown even if it was
    // given another sprite directly.
    _image->SetEnabled(true);
    if (_image->GetSprite() != _spriteBefore) return false;
    _image->SetSprite(std::move(sprite));
    if (_setNativeSize) _image->SetNativeSize();
    return true;
}

}  // namespace keepsake
