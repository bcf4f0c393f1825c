/*
 * Hands out serial ids and wraps the entity component's calls. HideEntity reads the show data to
 * decide what must be undone first: an attachment to an owner, a move to another parent node, or
 * nothing.
 */
#include "framework/platform/entities/EntityExtensionBase.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"
#include "framework/platform/entities/Entity.h"
#include "runtime/entities/EntityComponent.h"

namespace keepsake {

namespace {

PerRun<int> lastSerialId;

}  // namespace

int EntityExtensionBase::GenerateSerialId() {
    // Counts down before returning, so 0 itself is not given out and stays free to mean "no owner"
    // in ParentEntityId.
    return --*lastSerialId;
}

Entity* EntityExtensionBase::GetGameEntity(const EntityComponent& entities, int entityId) {
    return dynamic_cast<Entity*>(entities.GetEntity(entityId));
}

void EntityExtensionBase::HideEntity(EntityComponent& entities, const Entity& entity) {
    const EntityDataPtr& data = entity.Data();
    // The owner is tested first: data that names both an owner and a parent node is detached, not
    // moved back. An entity without data is simply hidden.
    if (data && data->ParentEntityId != 0)
        DetachAndHideEntity(entities, entity.Id());
    else if (data && data->ParentTransform)
        HideChangeParentEntity(entities, entity.Id());
    else
        entities.HideEntity(entity.Id());
}

void EntityExtensionBase::DetachAndHideEntity(EntityComponent& entities, int entityId) {
    entities.DetachEntity(entityId);
    entities.HideEntity(entityId);
}

void EntityExtensionBase::HideChangeParentEntity(EntityComponent& entities, int entityId) {
    if (EntityLogic* entity = entities.GetEntity(entityId)) entity->GetNode().SetParent(entity->GroupRoot());
    entities.HideEntity(entityId);
}

void EntityExtensionBase::ForceHideEntity(EntityComponent& entities, int entityId) {
    entities.HideEntity(entityId);
}

void EntityExtensionBase::AttachEntity(EntityComponent& entities, const Entity& entity, int ownerId,
                                       std::string_view parentTransformPath, const std::any& userData) {
    entities.AttachEntity(entity.Id(), ownerId, parentTransformPath, userData);
}

}  // namespace keepsake
