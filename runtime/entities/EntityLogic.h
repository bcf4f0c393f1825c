#pragma once

#include <any>
#include <string>

#include "engine/scene/Behaviour.h"
#include "runtime/core/UserData.h"

namespace keepsake {

/// A pooled object of the scene, such as an effect: the script on the root of a layout that `EntityComponent` shows.
/// `OnInit` runs once for an instance, and its fields survive being hidden. An exception in a hook is logged.
class EntityLogic : public Behaviour {
public:
    // These describe the latest showing, also after it was hidden.
    int Id() const { return _id; }
    const std::string& AssetName() const { return _assetName; }
    /// The node of its group, where it stands unless it has been attached or moved.
    Node& GroupRoot() const { return *_groupRoot; }

    /// Null unless it is attached.
    EntityLogic* ParentEntity() const { return _parentEntity.Get(); }

protected:
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnShow(const std::any& /*userData*/) {}
    virtual void OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {}
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

    // The parent hears first, then the child.
    virtual void OnAttached(EntityLogic& /*child*/, Node& /*parentNode*/, const std::any& /*userData*/) {}
    virtual void OnAttachTo(EntityLogic& /*parent*/, Node& /*parentNode*/, const std::any& /*userData*/) {}
    virtual void OnDetached(EntityLogic& /*child*/, const std::any& /*userData*/) {}
    virtual void OnDetachFrom(EntityLogic& /*parent*/, const std::any& /*userData*/) {}

private:
    friend class EntityComponent;

    int _id = 0;
    std::string _assetName;
    Ref<Node> _groupRoot;
    Ref<EntityLogic> _parentEntity;
    bool _initialised = false;
};

}  // namespace keepsake
