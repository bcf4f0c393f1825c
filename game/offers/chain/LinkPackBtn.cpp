/*
 * Shows or hides its own node according to whether the chained pack has steps left, once on
 * creation and again at each pack event.
 */
#include "game/offers/chain/LinkPackBtn.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/OfferEvents.h"
#include "game/offers/chain/LinkPackComponent.h"
#include "game/shell/GameEntry.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(LinkPackBtn);

void LinkPackBtn::OnCreate() {
    GameEntry::Event->Subscribe<LinkPackEventArgs>(this, &LinkPackBtn::Refresh);
    Refresh();
}

void LinkPackBtn::OnDestroy() {
    // The event component may already be gone when the game shuts down.
    if (GameEntry::Event) GameEntry::Event->UnsubscribeAll(this);
}

void LinkPackBtn::Refresh() {
    GetNode().SetActive(GameEntry::LinkPack->IsShowLinkPack());
}

}  // namespace keepsake
