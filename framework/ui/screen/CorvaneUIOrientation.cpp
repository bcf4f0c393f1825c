/*
 * Moves contents to where their templates lie. `OnCreate` walks both template trees and records,
 * by path, each template and the content at the same path under the node. Applying an orientation
 * or a hand then goes through the templates of the current orientation, so `_orientation` must be
 * right before a hand is applied.
 */
#include "framework/ui/screen/CorvaneUIOrientation.h"

#include "engine/device/Screen.h"
#include "engine/scene/Scripts.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneUIOrientation);

namespace {

float WorldRotation(const Node* node) {
    return node ? node->Rotation() + WorldRotation(node->Parent()) : 0;
}

}  // namespace

void CorvaneUIOrientation::OnCreate() {
    if (Node* portrait = GetNode().FindChild(PORTRAIT)) SeedChild(*portrait, {}, _portraitDic);
    if (Node* landscape = GetNode().FindChild(LANDSCAPE)) SeedChild(*landscape, {}, _landscapeDic);
}

void CorvaneUIOrientation::SeedChild(Node& element, const std::string& parentPath, Elements& templates) {
    // Stays empty for the two roots, so the paths below them start at their children, as they do
    // for the contents.
    std::string path;
    if (element.Name() != PORTRAIT && element.Name() != LANDSCAPE) {
        path = parentPath.empty() ? element.Name() : parentPath + '/' + element.Name();
        templates.emplace(path, element);
        if (Node* content = GetNode().FindChild(path)) _contentsDic.emplace(path, content);
    }
    for (Node& child : element.Children()) SeedChild(child, path, templates);
}

Node* CorvaneUIOrientation::ContentAt(const std::string& path) const {
    const auto found = _contentsDic.find(path);
    return found == _contentsDic.end() ? nullptr : found->second.Get();
}

void CorvaneUIOrientation::OnEnable() {
    CheckOrientation();
    Apply(_orientation);
}

void CorvaneUIOrientation::CheckOrientation() {
    _orientation = Screen::Size().width > Screen::Size().height ? Orientation::LANDSCAPE : Orientation::PORTRAIT;
}

void CorvaneUIOrientation::Apply(Orientation orientation) {
    _orientation = orientation;
    for (const auto& [path, model] : Templates()) {
        Node* const content = ContentAt(path);
        if (!model || !content) continue;
        // Parents come first in the map; moved later, they would carry their placed children
        // along.
        content->SetWorldPosition(model->WorldPosition());
        content->SetScale(model->Scale());
        // The rotation is set relative to the parent: a template turned by 90 in all and a content
        // parent turned by 30 give 60.
        content->SetRotation(WorldRotation(model.Get()) - WorldRotation(content->Parent()));
        content->SetSizeDelta(model->SizeDelta());
    }
    DoCallBreak();
}

Routine CorvaneUIOrientation::ApplyLater(Orientation orientation) {
    co_await NextFrame();
    Apply(orientation);
}

void CorvaneUIOrientation::Apply(LeftRightHand hand) {
    _leftRightHand = hand;
    const std::string_view group = hand == LeftRightHand::Left ? LEFT : RIGHT;
    for (const auto& [path, model] : Templates()) {
        if (!model || !path.starts_with(group) || path == group) continue;
        // `LEFT/menu/ok` leads to the content `menu/ok`, which is known only if a template also
        // lists that path outside the groups.
        if (Node* content = ContentAt(path.substr(group.size() + 1))) content->SetWorldPosition(model->WorldPosition());
    }
}

}  // namespace keepsake
