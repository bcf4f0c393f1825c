/*
 * Keeps the choice of first scene for the run, and hands the built scene to the stage, where
 * adopting it wakes its scripts.
 */
#include "engine/scene/StartScene.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

struct Choice {
    std::string layout = StartScene::DefaultLayout;
    std::vector<std::string> overrides;
    std::function<void(const Node&)> prepare;
    std::unique_ptr<Node> builtAhead;
};

PerRun<Choice> choice;

}  // namespace

void StartScene::Choose(std::string layout, std::vector<std::string> overrides) {
    choice->layout = std::move(layout);
    choice->overrides = std::move(overrides);
}

void StartScene::BeforeWaking(std::function<void(const Node&)> prepare) {
    choice->prepare = std::move(prepare);
}

void StartScene::BuildAhead() {
    // Kept local until the preparation is done, so a throw leaves no half-prepared scene behind
    // for `Load`.
    std::unique_ptr<Node> scene = Layouts::Build(choice->layout, choice->overrides);
    if (choice->prepare) choice->prepare(*scene);
    choice->builtAhead = std::move(scene);
}

void StartScene::Load() {
    if (!choice->builtAhead) BuildAhead();
    // Emptying the slot makes the next `Load` build afresh.
    Stage::Current().Root().Adopt(std::exchange(choice->builtAhead, nullptr));
}

}  // namespace keepsake
