/*
 * Opens, orders and closes forms, which live in groups sorted by depth. OpenUIForm stores a
 * request under a serial id and posts FinishLoading, which takes the request out again, obtains a
 * form from the pool or from a fresh instance, and opens it in its group. Closing removes the form
 * from the group and returns its node to the pool. Opening, closing and refocusing each end by
 * refreshing all groups, because a form in a modal group affects the groups behind it.
 */
#include "runtime/ui/UIComponent.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/Stage.h"
#include "runtime/core/Components.h"
#include "runtime/events/EventComponent.h"
#include "runtime/ui/UIGroupHelper.h"

namespace keepsake {

KEEPSAKE_SCRIPT(UIComponent);

void UIComponent::Bind(Binder& layout) {
    layout.Value("groups", _groupSpecs);
    layout.Value("modalGroups", _modalGroups);
    layout.Value("groupHelper", _groupHelper);
    layout.OptionalField("_instanceRoot", _instanceRoot);
}

void UIComponent::OnCreate() {
    GetNode().FillParent();
    // Without a root from the layout, the groups become children of this component's own node.
    if (!_instanceRoot) _instanceRoot = GetNode();
    for (const auto& [name, depth] : _groupSpecs) AddUIGroup(name, depth);
}

UIGroup& UIComponent::AddUIGroup(const std::string& name, int depth) {
    if (GetUIGroup(name)) throw std::invalid_argument(Format("UI group '{0}' exists already.", name));
    Node& node = _instanceRoot->AddChild(name);
    node.FillParent();
    UIGroup& group = node.Add<UIGroup>(depth);

    // Keeps _groups in ascending depth, with the sibling order to match. Between depths 0 and 10,
    // a new 5 is inserted before the 10, while a second 10 finds nothing deeper and stays last,
    // where AddChild put it.
    const auto inFront = std::ranges::find_if(_groups, [&](const auto& other) { return other->Depth() > depth; });
    if (inFront != _groups.end()) node.SetSiblingIndex((*inFront)->GetNode().SiblingIndex());
    _groups.emplace(inFront, group);
    if (!_groupHelper.empty()) AttachHelper(group);
    return group;
}

void UIComponent::AttachHelper(UIGroup& group) const {
    std::unique_ptr<Behaviour> script = Scripts::Make(_groupHelper);
    auto* helper = dynamic_cast<UIGroupHelper*>(script.get());
    // The script is destroyed on this return, and the group goes on without a helper.
    if (!helper) return Log::Error(Format("'{0}' is not a UI group helper.", _groupHelper));
    group.GetNode().Attach(std::move(script));
    helper->SetDepth(group.Depth());
}

UIGroup* UIComponent::GetUIGroup(std::string_view name) const {
    for (const Ref<UIGroup>& group : _groups)
        if (group && group->Name() == name) return group.Get();
    return nullptr;
}

int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredForms,
                            std::any userData) {
    const int serialId = ++_lastSerialId;
    Request request{assetName, groupName, pauseCoveredForms, std::move(userData)};
    Prepare(request);
    _loading.emplace(serialId, std::move(request));
    // The callback looks the request up by its id instead of holding it, so erasing the entry is
    // enough to cancel the load.
    Stage::Current().Post({this, [this, serialId] { FinishLoading(serialId); }});
    return serialId;
}

// A new instance is built now, so that its pictures are decoded on other threads while this frame ends, and the frame
// that first shows it neither builds it nor decodes them.
void UIComponent::Prepare(Request& request) const {
    if (_pool.HasIdle(request.assetName)) return;
    try {
        request.instance = InstancePool::Build(request.assetName);
    } catch (const std::exception&) {
        return;  // Built again, and reported, when it would open.
    }
    request.pictures = PicturesAhead(*request.instance);
}

void UIComponent::FinishLoading(int serialId) {
    const auto found = _loading.find(serialId);
    // Closed by its id while loading, or dropped at shutdown. Neither event is fired then.
    if (found == _loading.end()) return;
    // On virtual time the driver waits for the decoding between frames, so that nothing depends on how long it took.
    if (!Clock::IsVirtual() && !found->second.pictures.AreReady())
        return Stage::Current().Post({this, [this, serialId] { FinishLoading(serialId); }});
    // Taken out before any handler runs, so that one which closes this id can not destroy the
    // request in use here.
    auto entry = _loading.extract(found);
    Request& request = entry.mapped();
    EventComponent& events = Components::Get<EventComponent>();
    try {
        UIForm& form = Obtain(request);
        Open(form, serialId, request);
        events.Fire(OpenUIFormSuccessEventArgs{serialId, request.assetName, form, request.userData});
    } catch (const std::exception& error) {
        Log::Error(Format("Can not open UI form '{0}': {1}", request.assetName, error.what()));
        events.Fire(OpenUIFormFailureEventArgs{serialId, request.assetName, error.what(), request.userData});
    }
}

UIForm& UIComponent::Obtain(Request& request) {
    UIGroup* group = GetUIGroup(request.groupName);
    if (!group) throw std::invalid_argument(Format("There is no UI group '{0}'.", request.groupName));
    if (Node* idle = _pool.Take(request.assetName, group->GetNode())) return idle->Get<UIForm>();

    // There is no instance when building it ahead failed, or when the pool had an idle one at the
    // time that another request has since taken. If building fails now, the exception becomes the
    // failure event.
    std::unique_ptr<Node> instance =
        request.instance ? std::move(request.instance) : InstancePool::Build(request.assetName);
    UIForm& form = instance->Get<UIForm>();
    group->GetNode().Adopt(std::move(instance));
    return form;
}

void UIComponent::Open(UIForm& form, int serialId, const Request& request) {
    // Obtain has already thrown if there is no such group.
    UIGroup& group = *GetUIGroup(request.groupName);
    // A form from the pool still carries the values of its last use, so all that belongs to one
    // opening is set anew.
    form._serialId = serialId;
    form._assetName = request.assetName;
    form._group = group;
    form._pausesCoveredForms = request.pauseCoveredForms;
    form._depthInGroup = 0;
    form._covered = form._paused = false;

    form.GetNode().SetActive(true);
    // The flag stays with the instance through the pool, so a reused form gets OnOpen again but
    // not OnInit.
    if (!std::exchange(form._initialised, true)) Guarded([&] { form.OnInit(request.userData); });
    group.PutInFront(form);
    // Set before OnOpen, so that the form counts as open within its own handler.
    form._open = true;
    Guarded([&] { form.OnOpen(request.userData); });
    RefreshGroups();
}

void UIComponent::CloseUIForm(UIForm& form, const std::any& userData) {
    if (!form.IsOpen()) return;
    Close(form, false, userData);
    RefreshGroups();
}

void UIComponent::CloseUIForm(int serialId, const std::any& userData) {
    // Does nothing for a form that is already open, since its request left the map before it
    // opened.
    _loading.erase(serialId);
    if (UIForm* form = GetUIForm(serialId)) CloseUIForm(*form, userData);
}

// Leaves the refreshing to the caller, so that shutdown can close every form without a refresh
// after each.
void UIComponent::Close(UIForm& form, bool isShutdown, const std::any& userData) {
    // Cleared before the handlers run, so that closing the form again from OnClose has no effect.
    form._open = false;
    form.Group().Remove(form);
    Guarded([&] { form.OnClose(isShutdown, userData); });
    _pool.Return(form.AssetName(), form.GetNode());
    Guarded([&] { form.OnRecycle(); });
}

void UIComponent::RefocusUIForm(UIForm& form, const std::any& userData) {
    if (!form.IsOpen()) return;
    form.Group().PutInFront(form);
    RefreshGroups();
    // Asked again, since the form may have been closed during the refresh.
    if (form.IsOpen()) Guarded([&] { form.OnRefocus(userData); });
}

void UIComponent::RefreshGroups() {
    // Goes through a copy, because a group added during a refresh would invalidate the iterators
    // of _groups.
    for (const Ref<UIGroup>& group : std::vector(_groups))
        if (group) group->Refresh(IsBehindModal(*group));
}

bool UIComponent::IsBehindModal(const UIGroup& group) const {
    return std::ranges::any_of(_modalGroups, [&](const std::string& name) {
        const UIGroup* modal = GetUIGroup(name);
        // Only a strictly deeper group counts: a modal group at depth 10 that holds a form covers
        // one at 5, but neither itself nor another at 10. An empty modal group covers nothing.
        return modal && modal->Depth() > group.Depth() && !modal->Forms().empty();
    });
}

template <class Condition>
UIForm* UIComponent::FindFrontmost(Condition condition) const {
    UIForm* found = nullptr;
    for (const Ref<UIGroup>& group : _groups) {
        if (!group) continue;
        // A later match replaces an earlier one. As the groups go from back to front, the last
        // match is the frontmost, provided that Forms() runs the same way.
        for (const Ref<UIForm>& form : group->Forms())
            if (form && condition(*form)) found = form.Get();
    }
    return found;
}

UIForm* UIComponent::GetUIForm(int serialId) const {
    return FindFrontmost([&](const UIForm& form) { return form.SerialId() == serialId; });
}

UIForm* UIComponent::GetUIForm(std::string_view assetName) const {
    return FindFrontmost([&](const UIForm& form) { return form.AssetName() == assetName; });
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(_loading, [&](const auto& entry) { return entry.second.assetName == assetName; });
}

std::vector<Ref<UIForm>> UIComponent::GetUIForms(std::string_view assetName) const {
    std::vector<Ref<UIForm>> forms = GetAllUIForms();
    // Needs no test for null, since GetAllUIForms leaves null references out by using the pointer
    // itself as its condition.
    std::erase_if(forms, [&](const Ref<UIForm>& form) { return form->AssetName() != assetName; });
    return forms;
}

std::vector<Ref<UIForm>> UIComponent::GetAllUIForms() const {
    std::vector<Ref<UIForm>> forms;
    for (const Ref<UIGroup>& group : _groups)
        if (group) std::ranges::copy_if(group->Forms(), std::back_inserter(forms), &Ref<UIForm>::Get);
    return forms;
}

void UIComponent::Update() {
    // The list is a copy, so OnUpdate may open and close forms. One closed earlier in the same
    // pass is skipped by the test, and one opened during it waits for the next.
    for (const Ref<UIForm>& form : GetAllUIForms())
        if (form->IsOpen() && !form->IsPaused()) Guarded([&] { form->OnUpdate(Clock::Delta(), Clock::RealDelta()); });
}

// Searches afresh after each Close, which takes the form out of its group and may run handlers
// that close others. Requests are dropped last, so that those made by these handlers go too.
void UIComponent::OnShutdown() {
    while (UIForm* form = FindFrontmost([](const UIForm&) { return true; })) Close(*form, true, {});
    _loading.clear();
}

}  // namespace keepsake
