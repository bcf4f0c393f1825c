/*
 * Looks up the skeleton when the entity is initialised, then places the node anew from the data of
 * each showing.
 */
#include "framework/platform/entities/Entity.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/motion/SkeletonGraphic.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "runtime/core/UserData.h"

namespace keepsake {

KEEPSAKE_SCRIPT(Entity);

void Entity::OnInit(const std::any& /*userData*/) {
    _cachedAnimation = GetNode().Find<SkeletonGraphic>();
}

void Entity::OnShow(const std::any& userData) {
    _entityData = UserDataOr<EntityDataPtr>(userData);
    // The data is stored before this test, so a bad showing leaves null and not the data of the
    // last one.
    if (!_entityData) return Log::Error("Entity data is invalid.");

    Node& node = GetNode();
    node.SetName(Format("[Entity {0}]", Id()));
    node.SetLocalPosition(_entityData->Position);
    node.SetRotation(_entityData->Rotation);
}

}  // namespace keepsake
