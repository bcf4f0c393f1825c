#pragma once

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/render/PicturesAhead.h"
#include "runtime/core/Component.h"
#include "runtime/core/GroupSpec.h"
#include "runtime/core/InstancePool.h"
#include "runtime/ui/UIGroup.h"

namespace keepsake {

struct OpenUIFormSuccessEventArgs {
    int serialId = 0;
    std::string assetName;
    /// It may have closed again by the time this is heard.
    Ref<UIForm> form;
    std::any userData;
};

struct OpenUIFormFailureEventArgs {
    int serialId = 0;
    std::string assetName;
    std::string errorMessage;
    std::any userData;
};

/// Opens and closes forms. A form is known by the asset name of its template, and one opening of it by a serial id.
///
///     <UIComponent groups="Default 0, Dialog 1" modalGroups="Dialog" groupHelper="SomeUIGroupHelper">
///       <Node bind="_instanceRoot" stretch="both"/>   Optional: the groups' parent, else the component's own node.
///     </UIComponent>
class UIComponent : public Component {
public:
    void Bind(Binder& layout) override;

    UIGroup& AddUIGroup(const std::string& name, int depth);
    /// While one of these groups holds a form, all the forms of the groups behind it count as covered.
    void SetModalGroups(std::vector<std::string> names) { _modalGroups = std::move(names); }
    /// Null when there is none.
    UIGroup* GetUIGroup(std::string_view name) const;
    bool IsModal(const UIGroup& group) const { return std::ranges::count(_modalGroups, group.Name()) > 0; }

    /// Returns the serial id at once, and opens the form in the next frame; until then it is loading. In a window it
    /// also waits, if need be, for the pictures that the form shows, which are decoded meanwhile. One of the two events
    /// above follows, and a failure is logged as well.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredForms = false,
                   std::any userData = {});
    /// At once, also from inside the form's own hooks. Harmless when it is closed already.
    void CloseUIForm(UIForm& form, const std::any& userData = {});
    /// The same, and it cancels a form that is still loading.
    void CloseUIForm(int serialId, const std::any& userData = {});
    /// Brings an open form to the front of its group.
    void RefocusUIForm(UIForm& form, const std::any& userData = {});

    /// An open form, the frontmost if there are several; null when there is none.
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    bool IsLoadingUIForm(int serialId) const { return _loading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;

    /// Open forms, back to front.
    std::vector<Ref<UIForm>> GetUIForms(std::string_view assetName) const;
    std::vector<Ref<UIForm>> GetAllUIForms() const;

private:
    struct Request {
        std::string assetName;
        std::string groupName;
        bool pauseCoveredForms;
        std::any userData;
        /// Built when it was asked for, if no idle instance was there to take.
        std::unique_ptr<Node> instance;
        PicturesAhead pictures;
    };

    void OnCreate() override;
    void Update() override;
    void OnShutdown() override;

    void AttachHelper(UIGroup& group) const;
    void Prepare(Request& request) const;
    void FinishLoading(int serialId);
    UIForm& Obtain(Request& request);
    void Open(UIForm& form, int serialId, const Request& request);
    void Close(UIForm& form, bool isShutdown, const std::any& userData);
    void RefreshGroups();
    bool IsBehindModal(const UIGroup& group) const;
    template <class Condition>
    UIForm* FindFrontmost(Condition condition) const;

    std::vector<GroupSpec> _groupSpecs;
    std::vector<std::string> _modalGroups;
    std::string _groupHelper;
    Ref<Node> _instanceRoot;

    /// By rising depth.
    std::vector<Ref<UIGroup>> _groups;
    std::map<int, Request> _loading;
    InstancePool _pool;
    int _lastSerialId = 0;
};

}  // namespace keepsake
