#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Ease.h"

namespace keepsake {

class Skeleton;
using SkeletonPtr = std::shared_ptr<const Skeleton>;

/// A cut-out figure with its skins and animations, read from builtin/Skeletons/<Name>.json. `SkeletonGraphic` shows it.
///
///     {
///       "bones": [
///         {"name": "glow", "sprite": "Effects/rays", "size": [600, 600], "color": "#FFE9A0", "additive": true},
///         {"name": "box", "sprite": "Prize/box", "pos": [0, -80], "pivot": [0.5, 0]},
///         {"name": "lid", "parent": "box", "sprite": "Prize/lid", "pos": [0, 120], "rotation": 0, "scale": 1}
///       ],
///       "skins": {"1": {"lid": "Prize/lid_gold", "glow": ""}},
///       "animations": {
///         "Show": {
///           "duration": 2,
///           "keys": {
///             "lid": [{"t": 0.5, "pos": [0, 0]}, {"t": 1, "pos": [0, 60], "rotation": 20, "ease": "OutBack"}],
///             "glow": [{"t": 0, "alpha": 0}, {"t": 1, "alpha": 1, "scale": [1.2, 1]}]
///           }
///         }
///       }
///     }
///
/// Bones are drawn in the list's order, whatever their parents; "pos", "rotation" (degrees, counter-clockwise), "scale"
/// and "alpha" pass down from parent to child. A bone may carry one sprite, at its own size unless "size" is given,
/// with its "pivot" (the centre by default) on the bone. A skin gives bones other sprites; "" is none.
///
/// A key's "pos" and "rotation" are added to the bone's, its "scale" multiplies the bone's, and its "alpha" and
/// "sprite" replace them. Each property moves between the keys that name it, by the "ease" of the later one (linear by
/// default), and holds its first and last value outside them; a sprite changes at its key. Keys are in order of time.
/// "duration" defaults to the last key's time. One number stands for a pair of equal ones.
class Skeleton {
public:
    struct Bone {
        std::string name;
        /// An index; none for a root.
        std::optional<size_t> parent;
        Vec2 position{0}, scale{1};
        float rotation = 0, alpha = 1;

        std::string sprite;
        std::optional<Vec2> size;
        Vec2 pivot{0.5f};
        Color color;
        bool additive = false;
    };

    /// Where a bone is at one moment, in the skeleton's own space.
    struct Pose {
        Affine transform;
        float alpha = 1;
        std::string_view sprite;
    };

    /// Throws `JsonError` for a text that is not a sound skeleton.
    explicit Skeleton(std::string_view json);
    /// The skeleton of that name, read once in a run; null when there is none.
    static SkeletonPtr Find(std::string_view name);

    const std::vector<Bone>& Bones() const { return _bones; }
    bool HasSkin(std::string_view skin) const { return _skins.contains(skin); }
    /// In seconds; none for an unknown animation.
    std::optional<float> Duration(std::string_view animation) const;

    /// A pose for each bone. An unknown skin or animation changes nothing.
    std::vector<Pose> PoseAt(std::string_view skin, std::string_view animation, float time) const;

private:
    template <class T>
    struct Key {
        float time;
        T value;
        Ease ease;
    };
    struct Track {
        std::vector<Key<Vec2>> position, scale;
        std::vector<Key<float>> rotation, alpha;
        std::vector<Key<std::string>> sprite;
    };
    struct Animation {
        float duration = 0;
        std::map<size_t, Track> tracks;
    };
    using Skin = std::map<size_t, std::string>;
    class Reader;

    /// In the space of the bone's parent.
    static Pose Animate(const Bone& bone, const Track& track, float time, std::string_view sprite);

    std::vector<Bone> _bones;
    /// The bones' indices, every parent before its children.
    std::vector<size_t> _parentsFirst;
    std::map<std::string, Skin, std::less<>> _skins;
    std::map<std::string, Animation, std::less<>> _animations;
};

/// A skeleton's name in a layout; an empty one is none, and an unknown one is refused.
void ReadLayoutValue(std::string_view text, SkeletonPtr& value);

}  // namespace keepsake
