#pragma once

#include <any>
#include <string>

#include "engine/scene/Behaviour.h"
#include "runtime/core/UserData.h"

namespace keepsake {

class UIGroup;

/// A screen or a dialog: the script on the root of a layout that `UIComponent` opens.
///
/// The hooks come in this order: `OnInit` once for an instance; then, each time it is opened, `OnDepthChanged`,
/// `OnOpen`, any of the others, `OnClose` and `OnRecycle`. The node is shown before `OnOpen` and hidden after
/// `OnClose`. A closed form is kept for the next time, with all its fields. An exception in a hook is logged, and the
/// form carries on.
class UIForm : public Behaviour {
public:
    /// The name of its node: the template's, and `InstancePool::InstanceSuffix`.
    const std::string& Name() const;

    // These describe the latest opening, also after it has closed.
    int SerialId() const { return _serialId; }
    const std::string& AssetName() const { return _assetName; }
    UIGroup& Group() const { return *_group; }
    /// 1 for the form at the back.
    int DepthInGroup() const { return _depthInGroup; }
    bool PausesCoveredForms() const { return _pausesCoveredForms; }

    /// From just before `OnOpen` until just before `OnClose`.
    bool IsOpen() const { return _open; }
    bool IsCovered() const { return _covered; }
    bool IsPaused() const { return _paused; }

protected:
    virtual void OnInit(const std::any& /*userData*/) {}
    virtual void OnOpen(const std::any& /*userData*/) {}
    virtual void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) {}
    virtual void OnRecycle() {}

    /// A form of the same group or of a modal one came in front of it, or the last such went.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    /// The same for a form that pauses those it covers. A paused form is hidden, which stops its routines.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// It was brought to the front of its group.
    virtual void OnRefocus(const std::any& /*userData*/) {}
    virtual void OnDepthChanged(int /*groupDepth*/, int /*depthInGroup*/) {}

    /// Every frame while it is open and not paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

private:
    friend class UIComponent;
    friend class UIGroup;

    void SetDepthInGroup(int depth);
    void SetCovered(bool covered);
    void SetPaused(bool paused);

    int _serialId = 0;
    std::string _assetName;
    Ref<UIGroup> _group;
    int _depthInGroup = 0;
    bool _pausesCoveredForms = false;
    bool _initialised = false;
    bool _open = false;
    bool _covered = false;
    bool _paused = false;
};

}  // namespace keepsake
