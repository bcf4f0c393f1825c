/*
 * Hands lookups and definitions to the current `LayoutLibrary`, and has `LayoutBuilder` turn an
 * expanded layout into nodes. Build gives its caller a tree without a parent, while Clone puts the
 * copy under `parent` at once.
 */
#include "engine/scene/Layouts.h"

#include "engine/scene/layout/LayoutBuilder.h"
#include "engine/scene/layout/LayoutLibrary.h"

namespace keepsake {

bool Layouts::Has(std::string_view name) {
    return LayoutLibrary::Current().Has(name);
}

std::vector<std::string> Layouts::Names() {
    return LayoutLibrary::Current().Names();
}

std::unique_ptr<Node> Layouts::Build(std::string_view name, const std::vector<std::string>& overrides) {
    return LayoutBuilder::Build(LayoutLibrary::Current().Expanded(name), overrides);
}

Node& Layouts::Clone(const Node& original, Node& parent) {
    return parent.Adopt(LayoutBuilder::Copy(original));
}

void Layouts::Define(const std::string& name, std::string xml) {
    LayoutLibrary::Current().Define(name, std::move(xml));
}

}  // namespace keepsake
