/*
 * Cleared triples join a queue that one routine empties, pausing the match for each, celebrating
 * the gift where that is due and then calling the triple's callback. `ShowGiftEff` starts the
 * routine only when none is running, so two shows never overlap. `Celebrate` waits for the
 * skeleton, `Begin` puts it on screen, and taps are counted until the animation ends or is cut
 * short.
 */
#include "game/gaming/screen/hud/GoldenGiftOverlay.h"

#include <map>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Awaited.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GoldenGiftOverlay);

namespace {

constexpr int GoldenQuality = 6;
constexpr int TapsToSkip = 2;
const std::map<int, SoundID> GiftSounds{
    {18, SoundID::GiftEff_Phone}, {19, SoundID::GiftEff_Bag}, {20, SoundID::GiftEff_Car}};

}  // namespace

void GoldenGiftOverlay::Bind(Binder& layout) {
    Behaviour::Bind(layout);
    layout.Field("_goldGiftAnimBg", _goldGiftAnimBg);
    layout.Field("_goldGiftAnim", _goldGiftAnim);
    layout.Action("OnHideGiftEffClick", &GoldenGiftOverlay::OnHideGiftEffClick);
}

void GoldenGiftOverlay::ShowGiftEff(int giftId, Callback<> done) {
    _waiting.push_back({giftId, std::move(done)});
    if (!_showing.IsRunning()) _showing = StartRoutine(ShowWaiting());
}

// The routine is stopped along with the queue, so a callback that was still waiting is never
// called.
void GoldenGiftOverlay::Reset() {
    StopAllRoutines();
    _waiting.clear();
    _goldGiftEffs.clear();
    _goldGiftAnimBg->SetActive(false);
}

Routine GoldenGiftOverlay::ShowWaiting() {
    GamingComponent& match = *GameEntry::Gaming;
    while (!_waiting.empty()) {
        // Moved into a local because `ShowGiftEff` may add to the queue while the show is awaited.
        const Triple triple = std::move(_waiting.front());
        _waiting.pop_front();

        match.GamePause();
        if (GameEntry::Gift->GetGiftQuality(triple.giftId) == GoldenQuality && !_goldGiftEffs.contains(triple.giftId))
            co_await Celebrate(triple.giftId);
        // The match stays paused if a picture change or the settlement has begun.
        if (!match.View()->IsChangePic() && !match.IsSettlement()) match.GameResume();
        triple.done();
    }
}

Routine GoldenGiftOverlay::Celebrate(int giftId) {
    Awaited<SkeletonPtr> skeleton;
    GameEntry::Gift->GetGiftSkeletonAsset(giftId, skeleton.Receiver());
    co_await skeleton.Arrival();
    // `Begin` has not yet recorded the gift, so its next triple tries the load again.
    if (!skeleton.Value()) co_return;

    Begin(giftId, skeleton.Value());
    while (_goldGiftAnim->IsPlaying() && _taps < TapsToSkip) co_await NextFrame();
    _goldGiftAnimBg->SetActive(false);
}

void GoldenGiftOverlay::Begin(int giftId, SkeletonPtr skeleton) {
    _goldGiftEffs.insert(giftId);
    _taps = 0;
    _goldGiftAnimBg->SetActive(true);
    _goldGiftAnim->SetSkeleton(std::move(skeleton));
    // Skins are named from 1: grade 0 wears skin "1".
    _goldGiftAnim->SetSkin(std::to_string(GameEntry::Gift->GetGiftGrade(giftId) + 1));
    _goldGiftAnim->Play("Show");
    if (const auto sound = GiftSounds.find(giftId); sound != GiftSounds.end())
        SoundExtension::PlaySoundById(sound->second);
}

}  // namespace keepsake
