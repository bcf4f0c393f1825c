/*
 * Shows one chest bursting open. Opening switches on that chest's node and starts a timer, the
 * timer closes the form, and closing hides the nodes and runs the caller's callback.
 */
#include "game/store/prizes/PrizeOpenView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/shell/sound/SoundExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(PrizeOpenView);

void PrizeOpenView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_shows", _shows);
    layout.Value("delayTime", _delayTime);
}

void PrizeOpenView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const auto data = UserDataOr<PrizeOpenUIData>(userData);
    _openCallBack = data.openCallBack;
    // Chests count from 1 and nodes from 0, so bronze takes node 0. A value without a node makes
    // at() throw.
    _shows.at(static_cast<int>(data.prizeType) - 1)->SetActive(true);
    SoundExtension::PlaySoundById(SoundID::SmallChestOpen);
    StartRoutine(CloseAfterShow());
}

Routine PrizeOpenView::CloseAfterShow() {
    co_await Seconds(_delayTime);
    Close();
}

void PrizeOpenView::OnClose(bool isShutdown, const std::any& userData) {
    for (const Ref<Node>& show : _shows) show->SetActive(false);
    VessikBaseUIForm::OnClose(isShutdown, userData);
    // A shutdown is left out here, as OnApplicationQuit runs the callback then.
    if (!isShutdown) _openCallBack.Take()();
}

}  // namespace keepsake
