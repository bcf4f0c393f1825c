#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LayoutError.h"

namespace keepsake {

struct LayoutAttribute {
    std::string name;
    std::string value;
    /// The file and line that gave it, which may be a style's or those of a piece's user. Empty for an override.
    std::string where;

    [[noreturn]] void Fail(const std::string& problem) const;

    /// Runs what reads the value, and blames this attribute for what it throws.
    template <class Function>
    void Blaming(Function read) const {
        try {
            read();
        } catch (const LayoutError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

/// An element of a layout: as read from its file, or expanded, with styles, pieces and repeats worked in.
struct LayoutElement {
    std::string tag;
    std::string where;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;

    /// Throws `LayoutError` for malformed XML.
    static LayoutElement FromXml(const std::string& file, std::string_view xml);

    /// Null when absent.
    const LayoutAttribute* Find(std::string_view name) const;
    /// Empty when absent.
    std::string ValueOf(std::string_view name) const;
    std::optional<LayoutAttribute> Take(std::string_view name);
    /// Puts it last, in place of one of the same name; lists of scripts, fields and styles add up instead.
    void Set(LayoutAttribute attribute);
    void SetAll(const LayoutElement& other);

    [[noreturn]] void Fail(const std::string& problem) const;
};

}  // namespace keepsake
