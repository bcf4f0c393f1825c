/*
 * Runs entities from request to pool. ShowEntity records a request and posts FinishLoading, which
 * takes an idle instance or builds one, runs its hooks and fires the result. Hiding reverses this:
 * attached entities go first, then the entity is detached, told and returned to the pool. Hooks
 * may call back into this component, so loops work on copied ids and the maps are changed before
 * most hooks run.
 */
#include "runtime/entities/EntityComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(EntityComponent);

void EntityComponent::ShowEntity(int entityId, const std::string& assetName, const std::string& groupName,
                                 std::any userData) {
    if (HasEntity(entityId) || IsLoadingEntity(entityId)) {
        const std::string error = Format("Entity id {0} is in use.", entityId);
        // The entity that already has the id is left alone, and only the new request fails.
        return Components::Get<EventComponent>().Fire(ShowEntityFailureEventArgs{entityId, error, userData});
    }
    _loading.emplace(entityId, Request{assetName, groupName, std::move(userData)});
    Stage::Current().Post({this, [this, entityId] { FinishLoading(entityId); }});
}

void EntityComponent::FinishLoading(int entityId) {
    const auto entry = _loading.extract(entityId);
    // A cancelled request is gone by now. If an id is hidden and requested again within a frame,
    // two calls are pending: the first serves the new request and the second stops here.
    if (!entry) return;
    const Request& request = entry.mapped();
    EventComponent& events = Components::Get<EventComponent>();
    // The hooks are guarded separately, so one that throws does not turn the showing into a
    // failure. What lands below comes from obtaining or preparing the instance.
    try {
        EntityLogic& entity = Obtain(request);
        entity._id = entityId;
        entity._assetName = request.assetName;
        entity._groupRoot = entity.GetNode().Parent();
        entity.GetNode().SetActive(true);
        // The flag is set before the call, so an OnInit that throws is not run again when the
        // instance is reused.
        if (!std::exchange(entity._initialised, true)) Guarded([&] { entity.OnInit(request.userData); });
        // Entered before OnShow, so that the hook can already look the entity up by id, or hide
        // it.
        _shown[entityId] = entity;
        Guarded([&] { entity.OnShow(request.userData); });
        events.Fire(ShowEntitySuccessEventArgs{entityId, entity, request.userData});
    } catch (const std::exception& error) {
        events.Fire(ShowEntityFailureEventArgs{entityId, error.what(), request.userData});
    }
}

EntityLogic& EntityComponent::Obtain(const Request& request) {
    Node* group = GetNode().FindChild(request.groupName);
    if (!group) group = &GetNode().AddChild(request.groupName);
    if (Node* idle = _pool.Take(request.assetName, *group)) return idle->Get<EntityLogic>();

    // The instance is owned here until the group adopts it, so an exception before then frees it.
    std::unique_ptr<Node> instance = InstancePool::Build(request.assetName);
    EntityLogic& entity = instance->Get<EntityLogic>();
    group->Adopt(std::move(instance));
    return entity;
}

void EntityComponent::HideEntity(int entityId, const std::any& userData) {
    // An id that is still loading is cancelled here, and the call below then finds nothing to
    // hide.
    _loading.erase(entityId);
    Hide(entityId, false, userData);
}

void EntityComponent::Hide(int entityId, bool isShutdown, const std::any& userData) {
    EntityLogic* entity = GetEntity(entityId);
    // Erased before any hook runs, so a hook that hides the same id again does nothing. This also
    // drops an entry whose entity has been destroyed.
    _shown.erase(entityId);
    if (!entity) return;
    for (const int otherId : ShownIds()) {
        // Looked up afresh each time, because hiding one entity may have hidden others from the
        // copied list. With 2 attached to 1 and 3 to 2, hiding 1 runs OnHide for 3, then 2, then
        // 1.
        const EntityLogic* other = GetEntity(otherId);
        if (other && other->ParentEntity() == entity) Hide(otherId, isShutdown, userData);
    }
    Detach(*entity, userData);
    Guarded([&] { entity->OnHide(isShutdown, userData); });
    _pool.Return(entity->AssetName(), entity->GetNode());
}

EntityLogic* EntityComponent::GetEntity(int entityId) const {
    const auto found = _shown.find(entityId);
    return found == _shown.end() ? nullptr : found->second.Get();
}

void EntityComponent::AttachEntity(int childId, int parentId, std::string_view path, const std::any& userData) {
    EntityLogic* child = GetEntity(childId);
    EntityLogic* parent = GetEntity(parentId);
    Node* place = parent ? &parent->GetNode() : nullptr;
    if (place && !path.empty()) place = place->FindChild(path);
    // A place inside the child itself is refused, since the move would make a loop in the node
    // tree.
    if (!child || !place || place->IsInside(child->GetNode()))
        return Log::Error(Format("Can not attach entity {0} to entity {1} at '{2}'.", childId, parentId, path));

    // A former parent hears of the loss before the new one hears of the gain.
    Detach(*child, userData);
    child->_parentEntity = parent;
    child->GetNode().SetParent(*place);
    Guarded([&] { parent->OnAttached(*child, *place, userData); });
    Guarded([&] { child->OnAttachTo(*parent, *place, userData); });
}

void EntityComponent::DetachEntity(int childId, const std::any& userData) {
    if (EntityLogic* child = GetEntity(childId)) Detach(*child, userData);
}

void EntityComponent::Detach(EntityLogic& child, const std::any& userData) {
    // The link is cleared before the hooks, which therefore see the child as unattached.
    const Ref<EntityLogic> parent = std::exchange(child._parentEntity, nullptr);
    if (!parent) return;
    child.GetNode().SetParent(child.GroupRoot());
    Guarded([&] { parent->OnDetached(child, userData); });
    Guarded([&] { child.OnDetachFrom(*parent, userData); });
}

std::vector<int> EntityComponent::ShownIds() const {
    std::vector<int> ids;
    for (const auto& [id, entity] : _shown) ids.push_back(id);
    return ids;
}

void EntityComponent::Update() {
    // An entity hidden by an earlier one's update is skipped in the same round.
    for (const int id : ShownIds())
        if (EntityLogic* entity = GetEntity(id)) Guarded([&] { entity->OnUpdate(Clock::Delta(), Clock::RealDelta()); });
}

void EntityComponent::OnShutdown() {
    for (const int id : ShownIds()) Hide(id, true, {});
    // Cleared last, so that requests made by the OnHide hooks are dropped too.
    _loading.clear();
}

}  // namespace keepsake
