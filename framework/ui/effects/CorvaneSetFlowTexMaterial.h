#pragma once

#include "engine/render/Image.h"

namespace keepsake {

/// Sweeps bands of light over the node's `Image` for `moveTime` seconds each time it is shown. A sweep takes 5 /
/// `speed` seconds. A greyed image stays as it is.
///
/// In a layout: `moveTime`, `lightColor`, `power`, `speed`, `largeWidth`, `littleWidth`, `length`, `skewRadio`,
/// `shader`.
class CorvaneSetFlowTexMaterial final : public Behaviour {
public:
    Color color{1, 0.92156863f, 0.015686275f, 1};
    float power = 0.55f;
    float speed = 5;
    /// Of the wide band and of the narrow one.
    float largeWidth = 0.003f, littleWidth = 0.0003f;
    /// Between the bands, from 0 to 0.5.
    float length = 0.1f;
    /// The slant, from 0 to 1.
    float skewRadio = 0.2f;
    float moveTime = 0;

    void Bind(Binder& layout) override;

    /// Starts the light afresh, for that long.
    void OnWaitAnim(float seconds);
    /// Hands the values above to the shader, as every frame of a sweep does.
    void SetShader();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SlowLight(float seconds);
    void RemoveLight() const;

    std::string _shader = "FlowLight";
    Ref<Image> _image;
    MaterialPtr _imageMat;
    float _nowTime = 0;
};

}  // namespace keepsake
