#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "runtime/core/Component.h"
#include "runtime/core/InstancePool.h"
#include "runtime/entities/EntityLogic.h"

namespace keepsake {

struct ShowEntitySuccessEventArgs {
    int entityId = 0;
    /// It may have been hidden again by the time this is heard.
    Ref<EntityLogic> entity;
    std::any userData;
};

struct ShowEntityFailureEventArgs {
    int entityId = 0;
    std::string errorMessage;
    std::any userData;
};

/// Shows and hides entities, each under an id of the caller's choosing. A group is a child of this component's node,
/// and is made when it is first named.
class EntityComponent : public Component {
public:
    /// Shows the template in the next frame; until then the entity is loading. One of the two events above follows.
    void ShowEntity(int entityId, const std::string& assetName, const std::string& groupName, std::any userData = {});
    /// Hides it at once, after the entities attached to it, or cancels its loading. Harmless for an unknown id.
    void HideEntity(int entityId, const std::any& userData = {});

    /// Null unless it is shown.
    EntityLogic* GetEntity(int entityId) const;
    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const { return _loading.contains(entityId); }

    /// Moves an entity under the node at `path` inside another, or under that one's root when the path is empty. What
    /// cannot be done is logged, and changes nothing.
    void AttachEntity(int childId, int parentId, std::string_view path = {}, const std::any& userData = {});
    /// Moves it back to its group. Harmless when it is not attached.
    void DetachEntity(int childId, const std::any& userData = {});

private:
    struct Request {
        std::string assetName;
        std::string groupName;
        std::any userData;
    };

    void Update() override;
    void OnShutdown() override;

    void FinishLoading(int entityId);
    EntityLogic& Obtain(const Request& request);
    void Hide(int entityId, bool isShutdown, const std::any& userData);
    static void Detach(EntityLogic& child, const std::any& userData);
    std::vector<int> ShownIds() const;

    std::map<int, Request> _loading;
    std::map<int, Ref<EntityLogic>> _shown;
    InstancePool _pool;
};

}  // namespace keepsake
