/*
 * Checks the names that layouts refer to and copies the files unchanged into the package.
 * BakeLayouts parses each file and hands its root to CheckReferences, which walks the tree and
 * looks the names up in the plan. Sprites, texts and skeletons must therefore be declared before
 * it runs.
 */
#include "bake/builtin/LayoutBaker.h"

#include "bake/core/XmlSource.h"

namespace keepsake::bake {

namespace {

struct Reference {
    NameKind kind;
    const char* noun;
};

const std::map<std::string_view, Reference> ReferringAttributes = {
    {"sprite", {NameKind::Sprite, "sprite"}},       {"icon", {NameKind::Sprite, "sprite"}},
    {"skeleton", {NameKind::Skeleton, "skeleton"}}, {"text", {NameKind::Text, "text key"}},
    {"title", {NameKind::Text, "text key"}},
};

// "text" for "label.text".
std::string_view WithoutTarget(std::string_view attribute) {
    // Without a dot, rfind gives npos and npos + 1 wraps to 0, so "text" comes back whole.
    return attribute.substr(attribute.rfind('.') + 1);
}

void CheckReferences(const XmlSource& layout, pugi::xml_node node, BakePlan& plan) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const auto reference = ReferringAttributes.find(WithoutTarget(attribute.name()));
        const std::string name = attribute.value();
        const bool isKnownOnlyWhenBuilt = name.find('{') != std::string::npos;
        // The end() test has to come before the uses of reference below. A name such as
        // "item_{id}" has no fixed value to look up yet.
        if (reference == ReferringAttributes.end() || name.empty() || isKnownOnlyWhenBuilt) continue;
        if (!plan.Has(reference->second.kind, name))
            plan.Report(layout.ErrorAt(node, std::string("there is no ") + reference->second.noun + " " + name));
    }
    for (const pugi::xml_node child : node.children()) CheckReferences(layout, child, plan);
}

}  // namespace

void BakeLayouts(BakePlan& plan) {
    for (const std::string& file : plan.List("layouts", ".xml")) {
        const std::string name = std::filesystem::path(file).stem();
        // Folders are dropped from the name: layouts/a/shop.xml and layouts/b/shop.xml would both
        // become Layouts/shop.xml. The first in sorted order is kept.
        if (!plan.Declare(NameKind::Layout, name)) {
            plan.Report(file, 0, "another folder already has a layout " + name);
            continue;
        }
        const std::string source = plan.Read(file);
        const XmlSource layout(file, source);
        CheckReferences(layout, layout.Root(), plan);
        plan.AddBuiltin("Layouts/" + name + ".xml", Product::Of(source));
    }
}

}  // namespace keepsake::bake
