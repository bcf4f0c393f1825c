/*
 * Draws a gift's icon for a grade and lights its stars by index: at grade 3 with five stars, 0 to
 * 2 are lit and 3 and 4 are not.
 */
#include "game/girls/gifts/upgrade/GiftPortrait.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/girls/gifts/GiftSprites.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GiftPortrait);

void GiftPortrait::Bind(Binder& layout) {
    layout.Field("_icon", _icon);
    layout.Field("_stars", _stars);
}

void GiftPortrait::Show(int giftId, int grade) {
    _icon->SetSpriteName(GiftSprites::Icon(giftId, grade));
    for (int i = 0; i < std::ssize(_stars); ++i)
        _stars[i]->SetSpriteName(i < grade ? "Gift/icon_star1" : "Gift/icon_star2");
}

}  // namespace keepsake
