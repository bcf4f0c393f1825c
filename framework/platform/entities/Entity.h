#pragma once

#include "framework/platform/entities/EntityData.h"
#include "runtime/entities/EntityLogic.h"

namespace keepsake {

class SkeletonGraphic;

/// The base of the game's entities: it takes its name and its place from the `EntityData` it is shown with.
class Entity : public EntityLogic {
public:
    /// For the game's entities to sort themselves by.
    int SortingOrder = 0;

    /// Null when it was shown with anything else.
    const EntityDataPtr& Data() const { return _entityData; }
    /// The skeleton on its own node, if there is one.
    const Ref<SkeletonGraphic>& CachedAnimation() const { return _cachedAnimation; }
    void SetCachedAnimation(Ref<SkeletonGraphic> animation) { _cachedAnimation = std::move(animation); }

protected:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;

private:
    EntityDataPtr _entityData;
    Ref<SkeletonGraphic> _cachedAnimation;
};

}  // namespace keepsake
