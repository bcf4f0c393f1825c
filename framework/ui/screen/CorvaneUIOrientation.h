#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"
#include "framework/platform/backends/CorvanePlatformInterface.h"

namespace keepsake {

enum class LeftRightHand { Left = 1, Right = 2 };

/// Lets one layout serve both orientations and both hands. Beside its contents the node has the hidden children
/// "PORTRAIT" and "LANDSCAPE", whose descendants show where the content of the same path goes. Groups named "LEFT" and
/// "RIGHT" inside them give other positions for either hand.
///
/// The orientation is applied whenever the node is shown. A hand is applied only when asked for, after the orientation.
class CorvaneUIOrientation final : public Behaviour {
public:
    static constexpr std::string_view PORTRAIT = "PORTRAIT", LANDSCAPE = "LANDSCAPE", LEFT = "LEFT", RIGHT = "RIGHT";

    Orientation GetOrientation() const { return _orientation; }
    /// Reads it from the screen, and moves nothing. A square screen is a portrait one.
    void CheckOrientation();
    /// Copy position, scale, rotation and size, and then run the callback.
    void DoPortrait() { Apply(Orientation::PORTRAIT); }
    void DoLandscape() { Apply(Orientation::LANDSCAPE); }
    /// The same, a frame later.
    Routine OnPortrait() { return ApplyLater(Orientation::PORTRAIT); }
    Routine OnLandscape() { return ApplyLater(Orientation::LANDSCAPE); }
    void SetCallBreak(Callback<> call) { _callBreak = std::move(call); }
    void DoCallBreak() const { _callBreak(); }

    LeftRightHand GetLeftRightHand() const { return _leftRightHand; }
    /// Copy positions only.
    void DoLeft() { Apply(LeftRightHand::Left); }
    void DoRight() { Apply(LeftRightHand::Right); }
    void CheckLeftRight() { Apply(_leftRightHand); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { CheckOrientation(); }

private:
    /// By path, which puts a parent before its children.
    using Elements = std::map<std::string, Ref<Node>>;

    void SeedChild(Node& element, const std::string& parentPath, Elements& templates);
    const Elements& Templates() const { return _orientation == Orientation::LANDSCAPE ? _landscapeDic : _portraitDic; }
    Node* ContentAt(const std::string& path) const;
    void Apply(Orientation orientation);
    void Apply(LeftRightHand hand);
    Routine ApplyLater(Orientation orientation);

    Elements _portraitDic, _landscapeDic, _contentsDic;
    Orientation _orientation = Orientation::PORTRAIT;
    LeftRightHand _leftRightHand = LeftRightHand::Right;
    Callback<> _callBreak;
};

}  // namespace keepsake
