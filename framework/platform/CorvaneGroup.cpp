/*
 * Turns layout text of the form Kind:value into a configuration value: ReadLayoutValue splits the
 * text and finds the kind, and Assign parses the rest into that kind's field.
 */
#include "framework/platform/CorvaneGroup.h"

#include "engine/core/Format.h"

namespace keepsake {

namespace {

Vec3 ReadVector(std::string_view text) {
    const auto words = SplitWords(text);
    if (words.size() != 3) throw ParseError(Format("'{0}' is not three numbers.", text));
    return {Parse<float>(words[0]), Parse<float>(words[1]), Parse<float>(words[2])};
}

}  // namespace

void CorvaneGroup::Assign(DataType type, std::string_view text) {
    // Resets first, so no value of the former kind lingers. If the parsing below throws, the new
    // kind is already set.
    SetType(type);
    switch (type) {
        case DataType::String: StrValue = text; break;
        case DataType::Font: Font = text; break;
        case DataType::Sprite: Sprite = text; break;
        case DataType::Int: Int = Parse<int>(text); break;
        case DataType::Bool: Bool = Parse<bool>(text); break;
        case DataType::Vector3: Vector3 = ReadVector(text); break;
        case DataType::Float: Float = Parse<float>(text); break;
        case DataType::GamObject: throw ParseError("A node is given with bind, not as text.");
    }
}

void ReadLayoutValue(std::string_view text, CorvaneGroup& value) {
    const size_t colon = text.find(':');
    // Only the first colon splits, so "String:a:b" yields "a:b". Without a colon the whole text is
    // looked up as a kind, and the next check rejects it.
    const auto type = EnumFromName<CorvaneGroupType>(text.substr(0, colon));
    if (!type || colon == text.npos) throw ParseError(Format("'{0}' is not Kind:value.", text));
    value.Assign(*type, text.substr(colon + 1));
}

}  // namespace keepsake
