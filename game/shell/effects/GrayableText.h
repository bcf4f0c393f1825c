#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Greys the label on its node, and brings back the look that it had when it was created.
///
/// In a layout: `grayColor`, `grayTextFont` (a material; the grey one by default).
class GrayableText final : public Behaviour {
public:
    void Bind(Binder& layout) override;

    void SetGrayable(bool gray);

private:
    struct Look {
        Color color;
        MaterialPtr material;
    };

    void OnCreate() override;

    Look _gray{Color::FromRgb(0xC8C8C8), Material::Grey()};
    Look _source;
};

}  // namespace keepsake
