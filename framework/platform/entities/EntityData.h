#pragma once

#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace keepsake {

class Node;

/// What an `Entity` is shown with. Hand it to `EntityComponent::ShowEntity` as an `EntityDataPtr`, also when it is of a
/// derived class.
class EntityData {
public:
    int InfoId = 0;
    Vec2 Position{0};
    /// In degrees.
    float Rotation = 0;
    /// Where the entity was moved to, or whom it was attached to: `EntityExtensionBase::HideEntity` undoes either.
    Ref<Node> ParentTransform;
    int ParentEntityId = 0;
    /// For the game's entities to order themselves by.
    int Order = 0;

    EntityData() = default;
    EntityData(int entityId, int typeId) : _id(entityId), _typeId(typeId) {}
    /// With the next serial id.
    explicit EntityData(int typeId);
    virtual ~EntityData() = default;

    int Id() const { return _id; }
    void SetEntityId(int id) { _id = id; }
    int TypeId() const { return _typeId; }
    void SetTypeId(int typeId) { _typeId = typeId; }
    void Fill(int id, int typeId);

    /// Makes it fit for another showing. `InfoId` and `Order` stay.
    virtual void Clear();
    /// Show data is shared and not pooled, so handing it back only clears it, as the pool would.
    void Recycle() { Clear(); }

private:
    int _id = 0;
    int _typeId = 0;
};

using EntityDataPtr = std::shared_ptr<EntityData>;

/// A base for show data that never chooses its own id.
class EntityDataAutoId : public EntityData {
public:
    explicit EntityDataAutoId(int typeId) : EntityData(typeId) {}
};

}  // namespace keepsake
