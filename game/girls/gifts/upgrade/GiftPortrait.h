#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class Image;

/// A gift as it looks at one grade, over a row of stars that are lit up to that grade.
class GiftPortrait final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void Show(int giftId, int grade);

private:
    Ref<Image> _icon;
    std::vector<Ref<Image>> _stars;
};

}  // namespace keepsake
