/*
 * Loads a picture asynchronously and fades it in, with `_picId` telling a wanted arrival from a
 * stale one.
 */
#include "game/girls/album/AlbumPicture.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Scripts.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"

namespace keepsake {

KEEPSAKE_SCRIPT(AlbumPicture);

namespace {

constexpr float FadeSeconds = 0.12f;

}  // namespace

void AlbumPicture::Show(int picId) {
    // A repeated id keeps the texture, or the load under way. After a failed load `Clear` has
    // reset the id, so the same one can be tried again.
    if (picId == _picId) return;
    Clear();
    _picId = picId;
    GameEntry::Picture->LoadTexture(picId, {this, [this, picId](TexturePtr texture) { OnLoaded(picId, texture); }});
}

void AlbumPicture::Clear() {
    _picId = 0;
    SetTexture(nullptr);
}

void AlbumPicture::OnDisable() {
    RawImage::OnDisable();
    Clear();
}

void AlbumPicture::OnLoaded(int picId, TexturePtr texture) {
    // Asking for A, B and A again can deliver A twice; the texture test drops the second, which
    // would restart the fade.
    if (picId != _picId || GetTexture()) return;
    if (!texture) return Clear();
    SetTexture(std::move(texture));
    Tweens::Kill(*this);
    SetAlpha(0);
    Tweens::Fade(*this, 1, FadeSeconds).SetUnscaled();
}

}  // namespace keepsake
