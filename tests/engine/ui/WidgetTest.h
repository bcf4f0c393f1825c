#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Layouts.h"
#include "tests/support/TestStage.h"

namespace keepsake {

/// A stage with a layout on it, and a finger that works in world positions.
struct WidgetTest : testing::Test, TestStage, Object {
    using Kind = InputEvent::Kind;

    Node& Load(const std::string& xml) {
        Layouts::Define("Probe", xml);
        Node& root = Layouts::Instantiate("Probe", Root());
        Step();
        return root;
    }
    void Touch(Kind kind, Vec2 world, float wheel = 0) {
        Input::Push({kind, Screen::ToPixel(world), wheel});
        Step();
    }
    void Tap(Vec2 world) { Swipe(world, world, 0); }
    /// With `restFrames`, the finger stops before it lifts.
    void Swipe(Vec2 from, Vec2 to, int frames, int restFrames = 0) {
        Touch(Kind::PointerDown, from);
        for (int i = 1; i <= frames; ++i) Touch(Kind::PointerMove, Lerp(from, to, static_cast<float>(i) / frames));
        Step(restFrames);
        Touch(Kind::PointerUp, to);
    }
};

}  // namespace keepsake
