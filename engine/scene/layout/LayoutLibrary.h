#pragma once

#include <map>
#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/layout/LayoutElement.h"

namespace keepsake {

/// The layout files of this run, each read and expanded at most once, and the styles and palette they share.
class LayoutLibrary {
public:
    LayoutLibrary();

    static LayoutLibrary& Current();

    bool Has(std::string_view name) const { return _files.contains(name); }
    std::vector<std::string> Names() const;
    void Define(const std::string& name, std::string xml);

    /// The root element, as it stands in the file.
    const LayoutElement& Source(std::string_view name);
    std::shared_ptr<const LayoutElement> Expanded(std::string_view name);

    /// Null when no style sheet has it.
    const LayoutElement* FindStyle(std::string_view name);
    std::optional<Color> FindColor(std::string_view name);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Entries = ByName<const LayoutElement*>;

    struct File {
        std::optional<std::string> definedXml;
        std::optional<LayoutElement> source;
        std::shared_ptr<const LayoutElement> expanded;
    };
    struct Sheets {
        Entries styles, colors;
    };

    const Sheets& SharedSheets();

    ByName<File> _files;
    std::optional<Sheets> _sheets;
};

}  // namespace keepsake
