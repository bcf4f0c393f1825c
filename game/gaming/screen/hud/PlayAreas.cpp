/*
 * Every surrounding node is recorded with its resting place and a direction, and both slides run
 * over that one list. `BeginSlide` does what they share: it ends the slide before, shows the
 * areas, blocks their taps and tints the pictures. The flag tells which way the areas were last
 * sent, while `ComeToRest` alone gives back the taps and the bar's tiles.
 */
#include "game/gaming/screen/hud/PlayAreas.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/gaming/board/GamingCollectionBar.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PlayAreas);

void PlayAreas::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_objTopContent", _objTopContent);
    layout.Field("_objBottomContent", _objBottomContent);
    layout.Field("_pictures", _pictures);
    layout.Value("pictureTint", _pictureTint);
}

void PlayAreas::SetCollectionBar(GamingCollectionBar& bar) {
    // Resting places are read here, so a later call would record shifted positions and add each
    // area twice.
    _bar = bar;
    for (const auto& node : _objTopContent) _areas.push_back({node, node->Position(), 1});
    for (const auto& node : _objBottomContent) _areas.push_back({node, node->Position(), -1});
    _areas.push_back({bar.GetNode(), bar.GetNode().Position(), -1});
}

void PlayAreas::SlideAway(float seconds) {
    if (std::exchange(_isHideUIForFinishVideo, true)) return;
    const Sequence slide = BeginSlide(Color::White());
    // A request for 0.1 s becomes 0.3 s, so the areas never finish before the tint does.
    seconds = std::max(seconds, LeastSlideSeconds);
    for (const Area& area : _areas)
        slide.Insert(0, Tweens::Move(*area.node, HiddenPosition(area), seconds).SetEase(Ease::InQuad));
    slide.OnComplete({this, [this] { SetShown(false); }});
}

void PlayAreas::SlideBack() {
    if (!std::exchange(_isHideUIForFinishVideo, false)) return;
    const Sequence slide = BeginSlide(_pictureTint);
    for (const Area& area : _areas) slide.Insert(0, Tweens::Move(*area.node, area.rest, LeastSlideSeconds));
    slide.OnComplete({this, &PlayAreas::ComeToRest});
}

void PlayAreas::ResetFinishVideoUIState() {
    // On the way back the flag is already false, so a slide that is still active counts too.
    const bool wasAway = _isHideUIForFinishVideo || _slide.IsActive();
    _slide.Kill();
    _isHideUIForFinishVideo = false;
    if (wasAway) ComeToRest();
    for (const auto& picture : _pictures) picture->SetColor(_pictureTint);
}

Sequence PlayAreas::BeginSlide(Color pictureTint) {
    _slide.Kill();
    // A finished `SlideAway` left the areas inactive, and they must be visible to slide back.
    SetShown(true);
    for (const Area& area : _areas) area.node->SetTakesTaps(false);
    // The bar's tiles belong to the board, and would be left hanging in the air.
    _bar->SetCollectedTilesActive(false);
    Sequence slide = Tweens::MakeSequence(*this);
    for (const auto& picture : _pictures) slide.Insert(0, Tweens::Tint(*picture, pictureTint, LeastSlideSeconds));
    _slide = slide;
    return slide;
}

Vec2 PlayAreas::HiddenPosition(const Area& area) const {
    // In a node 1000 high, a top area resting at y 400 goes to 1400, and a bottom one at -400 goes
    // to -1400.
    return area.rest + Vec2(0, area.direction * GetNode().Size().y);
}

void PlayAreas::SetShown(bool shown) {
    for (const Area& area : _areas) area.node->SetActive(shown);
}

void PlayAreas::ComeToRest() {
    for (const Area& area : _areas) {
        area.node->SetPosition(area.rest);
        area.node->SetTakesTaps(true);
    }
    SetShown(true);
    _bar->SetCollectedTilesActive(true);
}

}  // namespace keepsake
