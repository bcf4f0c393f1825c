/*
 * Queues guide steps and steers the overlay that shows them, by event while it is open. The
 * overlay fetches each step itself through `GetCommonGuideData`, so none is handed to it here.
 */
#include "game/gaming/guide/CommonGuideManager.h"

#include "game/data/enums/UIFormId.h"
#include "game/data/events/MatchEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

namespace {

constexpr UIFormId Overlay = UIFormId::CommonGuideView;

}  // namespace

void CommonGuideManager::NextGuideStep() {
    // An overlay that is still loading matches no branch: it takes the first step once it opens,
    // and a second request would be one too many.
    if (_commonGuideDatas.empty())
        ClearGuide();
    else if (UIExtension::HasUIForm(Overlay))
        GameEntry::Event->Fire(CommonGuideEventArgs{CommonGuideEventType::NextGuide});
    else if (!UIExtension::IsLoadingUIForm(Overlay))
        UIExtension::OpenUIForm(Overlay);
}

void CommonGuideManager::HoldGuide() {
    if (UIExtension::HasUIForm(Overlay)) GameEntry::Event->Fire(CommonGuideEventArgs{CommonGuideEventType::HoldGuide});
}

void CommonGuideManager::ClearGuide() {
    _commonGuideDatas.clear();  // An overlay that is still loading finds no step, and closes itself.
    if (UIExtension::HasUIForm(Overlay)) UIExtension::CloseUIForm(Overlay);
}

std::optional<CommonGuideData> CommonGuideManager::GetCommonGuideData() {
    if (_commonGuideDatas.empty()) return std::nullopt;
    // Moved out before `pop_front`, which destroys the element that `front` refers to.
    CommonGuideData step = std::move(_commonGuideDatas.front());
    _commonGuideDatas.pop_front();
    return step;
}

}  // namespace keepsake
