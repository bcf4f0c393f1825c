/*
 * Loads skeletons from JSON and works out their poses. Find keeps loaded skeletons by name; the
 * constructor hands the text to Reader, which turns bone names into indices and refuses unknown
 * ones, so that PoseAt can work with indices alone. PoseAt lays the skin and the animation over a
 * bone's own values through Animate, then joins the result to the parent's pose. Posing changes
 * nothing in the skeleton, so one can be shared by many users.
 */
#include "engine/motion/Skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Folders.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Parse.h"
#include "engine/core/PerRun.h"

namespace keepsake {

namespace {

PerRun<std::map<std::string, SkeletonPtr, std::less<>>> loaded;

template <class T>
T ValueOf(const Json& json) {
    return json.get<T>();
}

template <>
Vec2 ValueOf(const Json& json) {
    return json.is_number() ? Vec2(json.get<float>()) : Vec2(json.at(0).get<float>(), json.at(1).get<float>());
}

template <class T>
T Known(const std::optional<T>& value, const Json& json) {
    if (!value) throw JsonError(Format("{0} is not understood.", json.dump()));
    return *value;
}

template <>
Color ValueOf(const Json& json) {
    return Known(Color::FromHex(json.get<std::string>()), json);
}

template <>
Ease ValueOf(const Json& json) {
    return Known(EnumFromName<Ease>(json.get<std::string>()), json);
}

template <class T>
T MemberOr(const Json& object, const char* key, T fallback) {
    // Only a missing member takes the fallback; one that cannot be converted throws.
    return object.contains(key) ? ValueOf<T>(object.at(key)) : fallback;
}

template <class Keys>
auto FirstKeyAfter(const Keys& keys, float time) {
    // The first key strictly later than the time, so of several keys at one time the last counts
    // from that moment.
    return std::ranges::upper_bound(keys, time, {}, &Keys::value_type::time);
}

template <class Keys, class T>
T Sample(const Keys& keys, float time, T unkeyed) {
    if (keys.empty()) return unkeyed;
    const auto next = FirstKeyAfter(keys, time);
    if (next == keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == keys.end()) return last->value;
    // The time is at or after the last key and before the next, so the span between them is not 0.
    // Keys of 0 at 0.5 and 60 at 1 give 30 at 0.75 when linear. Unclamped, because eases such as
    // OutBack pass 1 on the way.
    return LerpUnclamped(last->value, next->value, Eased(next->ease, InverseLerp(last->time, next->time, time)));
}

}  // namespace

class Skeleton::Reader {
public:
    explicit Reader(Skeleton& skeleton) : _skeleton(skeleton) {}

    void Read(const Json& json) {
        for (const Json& bone : json.at("bones")) ReadBone(bone);
        // A second pass, since a bone may be listed before its parent.
        for (const Json& bone : json.at("bones")) ReadParent(bone);
        OrderParentsFirst();
        // Held in a local because items() only refers to the object it walks.
        const Json skins = json.value("skins", Json::object());
        for (const auto& [name, skin] : skins.items()) _skeleton._skins[name] = ReadSkin(skin);
        const Json animations = json.value("animations", Json::object());
        for (const auto& [name, animation] : animations.items()) _skeleton._animations[name] = ReadAnimation(animation);
    }

private:
    void ReadBone(const Json& json) {
        Bone bone{json.at("name").get<std::string>()};
        // The map's size before the insertion is the bone's place in _bones; refusing duplicates
        // keeps the two in step.
        if (!_indices.emplace(bone.name, _indices.size()).second)
            throw JsonError(Format("There are two bones named '{0}'.", bone.name));
        bone.position = MemberOr(json, "pos", bone.position);
        bone.scale = MemberOr(json, "scale", bone.scale);
        bone.rotation = MemberOr(json, "rotation", bone.rotation);
        bone.alpha = MemberOr(json, "alpha", bone.alpha);
        bone.sprite = MemberOr(json, "sprite", bone.sprite);
        if (json.contains("size")) bone.size = ValueOf<Vec2>(json.at("size"));
        bone.pivot = MemberOr(json, "pivot", bone.pivot);
        bone.color = MemberOr(json, "color", bone.color);
        bone.additive = MemberOr(json, "additive", bone.additive);
        _skeleton._bones.push_back(std::move(bone));
    }

    void ReadParent(const Json& json) {
        if (json.contains("parent")) _skeleton._bones.at(IndexOf(json.at("name"))).parent = IndexOf(json.at("parent"));
    }

    // A bone's depth is the number of its ancestors, which exceeds the number of bones only in a
    // loop: two bones that name each other reach a third step and throw. With depths of 0 for
    // "box" and 1 for "lid", sorting puts the parent first, and a stable sort keeps the list's
    // order among equals.
    void OrderParentsFirst() {
        const std::vector<Bone>& bones = _skeleton._bones;
        std::vector<size_t> depths(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) {
            for (auto above = bones[i].parent; above; above = bones[*above].parent)
                if (++depths[i] > bones.size()) throw JsonError(Format("Bone '{0}' hangs from a loop.", bones[i].name));
            _skeleton._parentsFirst.push_back(i);
        }
        std::ranges::stable_sort(_skeleton._parentsFirst, {}, [&](size_t bone) { return depths[bone]; });
    }

    Skin ReadSkin(const Json& json) const {
        Skin skin;
        for (const auto& [bone, sprite] : json.items()) skin[IndexOf(bone)] = sprite.get<std::string>();
        return skin;
    }

    Animation ReadAnimation(const Json& json) const {
        Animation animation;
        for (const auto& [bone, keys] : json.at("keys").items()) {
            Track& track = animation.tracks[IndexOf(bone)];
            for (const Json& key : keys) {
                AddKey(key, "pos", track.position);
                AddKey(key, "scale", track.scale);
                AddKey(key, "rotation", track.rotation);
                AddKey(key, "alpha", track.alpha);
                AddKey(key, "sprite", track.sprite);
                animation.duration = std::max(animation.duration, key.at("t").get<float>());
            }
        }
        // A given duration replaces the last key's time even when it is shorter.
        animation.duration = MemberOr(json, "duration", animation.duration);
        return animation;
    }

    template <class T>
    static void AddKey(const Json& json, const char* property, std::vector<Key<T>>& keys) {
        if (!json.contains(property)) return;
        const auto time = json.at("t").get<float>();
        // The binary search in FirstKeyAfter needs sorted times. Equal times are allowed and make
        // a jump.
        if (!keys.empty() && time < keys.back().time) throw JsonError(Format("Key {0} is out of order.", json.dump()));
        keys.push_back({time, ValueOf<T>(json.at(property)), MemberOr(json, "ease", Ease::Linear)});
    }

    size_t IndexOf(const std::string& bone) const {
        if (!_indices.contains(bone)) throw JsonError(Format("There is no bone '{0}'.", bone));
        return _indices.at(bone);
    }

    Skeleton& _skeleton;
    std::map<std::string, size_t> _indices;
};

Skeleton::Skeleton(std::string_view json) {
    try {
        Reader(*this).Read(ParseJson(json));
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

SkeletonPtr Skeleton::Find(std::string_view name) {
    if (const auto found = loaded->find(name); found != loaded->end()) return found->second;
    if (!IsSafeRelativePath(name)) return nullptr;
    const auto text = ReadFile(Folders::Current().Builtin() / "Skeletons" / Format("{0}.json", name));
    // Only a successful load is stored: a missing file is looked for again at the next call, and a
    // text that throws leaves no entry.
    return text ? loaded->emplace(name, std::make_shared<Skeleton>(*text)).first->second : nullptr;
}

std::optional<float> Skeleton::Duration(std::string_view animation) const {
    const auto found = _animations.find(animation);
    return found == _animations.end() ? std::nullopt : std::optional(found->second.duration);
}

// Poses come back in the order of Bones(), though they are worked out parents first. The time is
// used as given, neither wrapped nor cut at the duration. The sprites are views of this skeleton's
// strings and must not outlive it.
std::vector<Skeleton::Pose> Skeleton::PoseAt(std::string_view skinName, std::string_view animationName,
                                             float time) const {
    static const Track still;
    const auto skin = _skins.find(skinName);
    const auto animation = _animations.find(animationName);

    std::vector<Pose> poses(_bones.size());
    for (const size_t index : _parentsFirst) {
        const Bone& bone = _bones[index];
        const bool isSkinned = skin != _skins.end() && skin->second.contains(index);
        const bool isKeyed = animation != _animations.end() && animation->second.tracks.contains(index);
        Pose& pose = poses[index];
        pose = Animate(bone, isKeyed ? animation->second.tracks.at(index) : still, time,
                       isSkinned ? skin->second.at(index) : bone.sprite);
        if (bone.parent) {
            // The parent's pose already holds that of its own ancestors. An alpha of 0.5 under a
            // parent's 0.5 gives 0.25.
            pose.transform = poses[*bone.parent].transform * pose.transform;
            pose.alpha *= poses[*bone.parent].alpha;
        }
    }
    return poses;
}

Skeleton::Pose Skeleton::Animate(const Bone& bone, const Track& track, float time, std::string_view sprite) {
    // A sprite key overrides the skin too; before the first one, the sprite passed in stays.
    if (const auto next = FirstKeyAfter(track.sprite, time); next != track.sprite.begin()) sprite = (next - 1)->value;
    // Unkeyed properties take the value that changes nothing: 0 where keys are added, 1 where they
    // multiply, and the bone's own alpha where they replace.
    const Affine transform = Affine::From(bone.position + Sample(track.position, time, Vec2(0)),
                                          bone.rotation + Sample(track.rotation, time, 0.0f),
                                          bone.scale * Sample(track.scale, time, Vec2(1)));
    // An overshooting ease can take alpha outside 0 to 1.
    return {transform, Clamp01(Sample(track.alpha, time, bone.alpha)), sprite};
}

void ReadLayoutValue(std::string_view text, SkeletonPtr& value) {
    value = Skeleton::Find(text);
    // The value is already null when this throws. A file that exists but cannot be read as a
    // skeleton raises JsonError from Find instead.
    if (!value && !text.empty()) throw ParseError(Format("There is no skeleton '{0}'.", text));
}

}  // namespace keepsake
