#pragma once

#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/foundation/CorvaneSerializableDictionary.h"

namespace keepsake {

class Node;

KEEPSAKE_ENUM(CorvaneGroupType, String = 0, Font = 1, Sprite = 2, Int = 3, Bool = 4, Vector3 = 5, Float = 6,
              GamObject = 7);

/// One value of the configuration, of one of eight kinds. Read as another kind it is that kind's zero.
struct CorvaneGroup {
    using DataType = CorvaneGroupType;

    DataType Type = DataType::String;
    std::string StrValue;
    /// These two are names, as layouts give them.
    std::string Font, Sprite;
    int Int = 0;
    bool Bool = false;
    Vec3 Vector3{0};
    float Float = 0;
    Ref<Node> GamObject;

    /// Resets every value but the text.
    void SetType(DataType type) { *this = {type, StrValue}; }
    /// Takes the kind and a value of it, as a layout writes one. Throws `ParseError`, also for a node.
    void Assign(DataType type, std::string_view text);
};

using CorvaneGroupDictionary = CorvaneSerializableDictionary<std::string, CorvaneGroup>;

/// "Int:3", "Vector3:0 1 0".
void ReadLayoutValue(std::string_view text, CorvaneGroup& value);

}  // namespace keepsake
