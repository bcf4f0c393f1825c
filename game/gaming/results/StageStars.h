#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// A star for each finished stage of the grade. They land one after another, and chime when all are there.
class StageStars final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void Show(int finishedStages);

private:
    Routine Land(int count);

    std::vector<Ref<Node>> _stars;
};

}  // namespace keepsake
