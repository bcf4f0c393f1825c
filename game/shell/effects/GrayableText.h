#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// Greys the label on its node, and brings its own look back.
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

    Look _gray{Color::FromRgb(0xC8C8C8), Material::Grey()};
    /// Taken before the first change.
    std::optional<Look> _source;
};

}  // namespace keepsake
