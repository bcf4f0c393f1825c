/*
 * Indexes the XML files of the layout folder by name and does the costly work only on demand:
 * parsing in `Source`, expansion in `Expanded`. The expander is handed this same library, so
 * expanding one layout can come back here for others and for styles. Styles and colours are found
 * through an index that is built at the first lookup and points into the parsed style sheets.
 * `Define` swaps a layout's text, and so has to drop whatever was derived from the old one.
 */
#include "engine/scene/layout/LayoutLibrary.h"

#include "engine/core/Folders.h"
#include "engine/core/PerRun.h"
#include "engine/scene/layout/LayoutExpander.h"

namespace keepsake {

namespace {

PerRun<LayoutLibrary> library;

Path LayoutFolder() {
    return Folders::Current().Builtin() / "Layouts";
}

bool IsStyleSheet(std::string_view name) {
    return name.ends_with("Styles");
}

}  // namespace

LayoutLibrary::LayoutLibrary() {
    // With an error code, a missing folder gives an empty library instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(LayoutFolder(), noFolder))
        if (entry.path().extension() == ".xml") _files.emplace(entry.path().stem(), File{});
}

LayoutLibrary& LayoutLibrary::Current() {
    return *library;
}

std::vector<std::string> LayoutLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : _files)
        if (!IsStyleSheet(name)) names.push_back(name);
    return names;
}

void LayoutLibrary::Define(const std::string& name, std::string xml) {
    // The new `File` drops the old parsed source, into which `_sheets` may point, so the index has
    // to go too. All expansions go, since any of them may have drawn on this file. Callers that
    // hold an old one keep it alive.
    _files[name] = {std::move(xml)};
    _sheets.reset();
    for (auto& [other, file] : _files) file.expanded.reset();
}

const LayoutElement& LayoutLibrary::Source(std::string_view name) {
    const std::string fileName = std::string(name) + ".xml";
    const auto found = _files.find(name);
    if (found == _files.end()) throw LayoutError(fileName + ": there is no such layout");
    File& file = found->second;
    if (!file.source) {
        // Text given to `Define` wins over the file on disk.
        const auto xml = file.definedXml ? file.definedXml : ReadFile(LayoutFolder() / fileName);
        if (!xml) throw LayoutError(fileName + ": the file cannot be read");
        file.source = LayoutElement::FromXml(fileName, *xml);
    }
    return *file.source;
}

std::shared_ptr<const LayoutElement> LayoutLibrary::Expanded(std::string_view name) {
    // Throws for an unknown name, so the `find` below cannot return the end.
    Source(name);
    auto& [key, file] = *_files.find(name);
    if (!file.expanded) file.expanded = std::make_shared<LayoutElement>(ExpandLayout(key, *this));
    return file.expanded;
}

const LayoutElement* LayoutLibrary::FindStyle(std::string_view name) {
    const Entries& styles = SharedSheets().styles;
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : found->second;
}

std::optional<Color> LayoutLibrary::FindColor(std::string_view name) {
    const Entries& colors = SharedSheets().colors;
    const auto found = colors.find(name);
    return found == colors.end() ? std::nullopt : Color::FromHex(found->second->ValueOf("value"));
}

const LayoutLibrary::Sheets& LayoutLibrary::SharedSheets() {
    if (_sheets) return *_sheets;
    // Filled aside and stored last, so an exception on the way leaves no half-built index.
    Sheets sheets;
    for (const auto& [sheet, file] : _files) {
        if (!IsStyleSheet(sheet)) continue;
        for (const LayoutElement& entry : Source(sheet).children) {
            const bool isColor = entry.tag == "Color";
            const std::string name = entry.ValueOf("name");
            if ((!isColor && entry.tag != "Style") || name.empty()) entry.Fail("expected a named Style or Color");
            if (isColor && !Color::FromHex(entry.ValueOf("value"))) entry.Fail("expected value=\"#RRGGBB\"");
            // Styles and colours are separate maps, so a Style and a Color may share a name, but
            // two Styles may not, even in different sheets.
            const auto [first, isNew] = (isColor ? sheets.colors : sheets.styles).emplace(name, &entry);
            if (!isNew) entry.Fail(name + " is already defined at " + first->second->where);
        }
    }
    return _sheets.emplace(std::move(sheets));
}

}  // namespace keepsake
