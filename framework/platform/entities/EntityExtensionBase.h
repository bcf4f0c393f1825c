#pragma once

#include <any>
#include <string_view>

namespace keepsake {

class Entity;
class EntityComponent;

/// Issues entity ids, and hides an entity in the way that suits how it was parented. An unknown id is ignored.
class EntityExtensionBase {
public:
    /// -1, -2, -3 and so on, so that they never meet the ids of a table.
    static int GenerateSerialId();
    /// Null unless it is shown, and an `Entity`.
    static Entity* GetGameEntity(const EntityComponent& entities, int entityId);

    /// Goes by the parent that its data names.
    static void HideEntity(EntityComponent& entities, const Entity& entity);
    static void DetachAndHideEntity(EntityComponent& entities, int entityId);
    /// Moves it back to its group first, so that it does not go when its borrowed parent does.
    static void HideChangeParentEntity(EntityComponent& entities, int entityId);
    static void ForceHideEntity(EntityComponent& entities, int entityId);

    static void AttachEntity(EntityComponent& entities, const Entity& entity, int ownerId,
                             std::string_view parentTransformPath = {}, const std::any& userData = {});
};

}  // namespace keepsake
