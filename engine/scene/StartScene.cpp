#include "engine/scene/StartScene.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Stage.h"

namespace keepsake {

namespace {

struct Choice {
    std::string layout = StartScene::DefaultLayout;
    std::vector<std::string> overrides;
};

PerRun<Choice> choice;

}  // namespace

void StartScene::Choose(std::string layout, std::vector<std::string> overrides) {
    *choice = {std::move(layout), std::move(overrides)};
}

void StartScene::Load() {
    Stage::Current().Root().Adopt(Layouts::Build(choice->layout, choice->overrides));
}

}  // namespace keepsake
