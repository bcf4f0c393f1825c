/*
 * Rewrites a layout file into a tree that uses only nodes and scripts. Elements are expanded depth
 * first, and each one passes through the same steps: parameters are filled in, conditions decided,
 * styles merged, children expanded. A tag that names another file then goes through `ExpandPiece`,
 * which opens a new `Scope` and expands that file's root with what the user gave it. Attributes
 * are merged from weakest to strongest: styles, the element's own, then those given by the piece's
 * user.
 */
#include "engine/scene/layout/LayoutExpander.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/scene/LayoutValue.h"
#include "engine/scene/Scripts.h"
#include "engine/scene/layout/LayoutLibrary.h"
#include "engine/text/Label.h"

namespace keepsake {

namespace {

using Elements = std::vector<LayoutElement>;

// Both limits stop runaway layouts with an error. A count of exactly 1000 copies still passes.
constexpr int MaxStyleDepth = 16;
constexpr int MaxRepeats = 1000;
constexpr std::string_view CaptionPrefix = "label.";

/// One use of one file.
struct Scope {
    // The name of the file being expanded, compared with tags to tell when a file refers to
    // itself.
    std::string layout;
    const LayoutElement* root = nullptr;
    std::map<std::string, std::string> parameters;
    /// The user's children, for the slots.
    const Elements* content = nullptr;
    // The scope that used this piece, or null for the layout itself. The chain is followed to find
    // styles and to detect pieces that contain each other. The pointers in a scope are borrowed,
    // and hold only while `ExpandPiece` is running.
    const Scope* user = nullptr;
};

// Removes the attribute as it reads it, so that it is not left over for the scripts. When it is
// absent, the value passed in is returned.
template <class T>
T TakeValue(LayoutElement& element, std::string_view name, T value) {
    if (const auto attribute = element.Take(name))
        attribute->Blaming([&] { ReadLayoutValue(attribute->value, value); });
    return value;
}

bool IsTrue(std::string_view value) {
    // Anything else counts as true, "no" and "False" included.
    return !value.empty() && value != "false" && value != "0";
}

// A slot without a name matches children that name no slot, since `ValueOf` gives an empty string
// for both.
bool HasSlot(const LayoutElement& element, const std::string& name) {
    if (element.tag == "Slot" && element.ValueOf("name") == name) return true;
    return std::ranges::any_of(element.children, [&](const LayoutElement& child) { return HasSlot(child, name); });
}

const LayoutElement& RootOf(const LayoutElement& source) {
    if (source.tag != "Piece") return source;
    if (source.children.size() != 1) source.Fail("a Piece holds exactly one element");
    return source.children.front();
}

/// Fills in "{name}". Other braces, as in "{0}", stand as they are.
std::string Substitute(const LayoutAttribute& attribute, const Scope& scope) {
    std::string text = attribute.value;
    // With n = 3, "Row{n}" has `open` at 3 and `close` at 5, and becomes "Row3". The search goes
    // on behind the inserted text, so braces within a parameter's value are not filled in again.
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos || !std::isalpha(static_cast<unsigned char>(text[open + 1]))) {
            ++open;
            continue;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto parameter = scope.parameters.find(name);
        if (parameter == scope.parameters.end()) attribute.Fail("there is no parameter " + name);
        text.replace(open, close - open + 1, parameter->second);
        open += parameter->second.size();
    }
    return text;
}

/// Where a copy stands from the centre of the block of all `count`.
Vec2 OffsetInBlock(int index, int count, int wrap, Vec2 step) {
    // Without a wrap the copies form one line: three copies with a step of 100 stand at -100, 0
    // and 100.
    if (wrap <= 0) return step * (index - (count - 1) / 2.0f);
    // The last column and row in use. Five copies with a wrap of 3 give (2, 1), so copy 4, in
    // column 1 and row 1, stands 0 steps across and half a step along y. A short last row is not
    // centred by itself.
    const Vec2 last(std::min(wrap, count) - 1, (count - 1) / wrap);
    return step * (Vec2(index % wrap, index / wrap) - last / 2.0f);
}

void NameByDefault(LayoutElement& element, const std::string& fallback) {
    if (element.Find("name")) return;
    // The first word wins, so a bound field names the node before a script does, and the fallback
    // ensures that there is a word.
    const auto words = SplitWords(element.ValueOf("bind") + " " + element.ValueOf("script") + " " + fallback);
    element.Set({"name", words.front(), element.where});
}

class Expander {
public:
    explicit Expander(LayoutLibrary& library) : _library(library) {}

    LayoutElement ExpandFile(const std::string& name) {
        Elements result;
        LayoutElement use{name, name + ".xml:1"};
        // Handed down like any user's attribute, so the root node is named after the layout.
        use.Set({"name", name, use.where});
        ExpandPiece(std::move(use), nullptr, result);
        // The root's own `if` or `unless` may have dropped it, leaving nothing.
        if (result.size() != 1) throw LayoutError(name + ".xml:1: a layout must come to exactly one root");
        return std::move(result.front());
    }

private:
    void ExpandChildren(const LayoutElement& source, const Scope& scope, Elements& out) {
        for (const LayoutElement& child : source.children) {
            // Styles directly under the root are definitions for `FindStyle`, not nodes.
            if (child.tag == "Style" && &source == scope.root) continue;
            if (child.tag == "Slot")
                FillSlot(child, scope, out);
            else if (child.Find("repeat") || child.Find("each"))
                ExpandRepeat(child, scope, out);
            else
                ExpandElement(child, scope, {}, out);
        }
    }

    void FillSlot(const LayoutElement& slot, const Scope& scope, Elements& out) {
        const size_t first = out.size();
        // These children were already expanded in their user's scope, so they are copied as they
        // are. Only the slot's own children, used when nothing matches, are expanded in this one.
        for (const LayoutElement& child : *scope.content)
            if (child.ValueOf("slot") == slot.ValueOf("name")) out.push_back(child);
        if (out.size() == first) ExpandChildren(slot, scope, out);
        // A slot may itself stand in a slot of another piece.
        for (size_t i = first; i < out.size(); ++i) {
            out[i].Take("slot");
            if (const LayoutAttribute* onward = slot.Find("slot")) out[i].Set(*onward);
        }
    }

    void ExpandRepeat(LayoutElement source, const Scope& scope, Elements& out) {
        LayoutElement rule;
        // Filled in from the outer scope, so a nested repeat can use the outer "{i}" for its count
        // or step.
        for (const char* name : {"repeat", "each", "step", "wrap"})
            if (const auto attribute = source.Take(name)) rule.Set({name, Substitute(*attribute, scope), source.where});
        const auto items = TakeValue(rule, "each", std::vector<std::string>());
        // With `each` alone there is one copy per item. With both, the items go round: a and b
        // repeated 3 times give a, b, a.
        const int count = TakeValue(rule, "repeat", static_cast<int>(items.size()));
        const int wrap = TakeValue(rule, "wrap", 0);
        const Vec2 step = TakeValue(rule, "step", Vec2(0));
        if (count > MaxRepeats) source.Fail("too many copies");

        // A copy, so that the indices set here do not overwrite those of a repeat further out.
        Scope inner = scope;
        for (int i = 0; i < count; ++i) {
            inner.parameters["i"] = std::to_string(i);
            inner.parameters["n"] = std::to_string(i + 1);
            if (!items.empty()) inner.parameters["item"] = items[i % items.size()];
            const size_t before = out.size();
            ExpandElement(source, inner, {}, out);
            // A copy dropped by its condition leaves a gap, because the others keep the places of
            // their own index.
            if (out.size() == before || step == Vec2(0)) continue;
            // The offset is added to the position that the copy ended up with, including one from
            // a style.
            const Vec2 position = TakeValue(out.back(), "pos", Vec2(0)) + OffsetInBlock(i, count, wrap, step);
            out.back().Set({"pos", Format("{0:F3} {1:F3}", position.x, position.y), source.where});
        }
    }

    /// `given` holds what a piece's user hands to its root.
    void ExpandElement(const LayoutElement& source, const Scope& scope, const LayoutElement& given, Elements& out) {
        // Inside its own file, a piece's name means the script of that name. This lets a file
        // called Button have a Button as its root.
        const bool isPiece = source.tag != scope.layout && _library.Has(source.tag);
        if (!isPiece && source.tag != "Node" && !Scripts::Has(source.tag)) source.Fail("unknown tag " + source.tag);

        LayoutElement own{source.tag, source.where};
        for (const LayoutAttribute& attribute : source.attributes) {
            std::string value = Substitute(attribute, scope);
            // A value that became empty through a parameter is left out, so that a style's value
            // can stand. One written empty is kept to cancel the style's value, and is removed
            // further down. For a piece's parameter, an empty value is passed on in place of the
            // default.
            const bool cameOutEmpty = value.empty() && !attribute.value.empty();
            if (attribute.name == "if" || attribute.name == "unless") {
                if (IsTrue(value) != (attribute.name == "if")) return;
            } else if (!cameOutEmpty || (isPiece && IsParameter(source.tag, attribute.name))) {
                own.Set({attribute.name, std::move(value), attribute.where});
            }
        }
        LayoutElement element = WithStyles(std::move(own), scope, 0);
        // Comes after the styles, so what the user wrote on the piece beats what its file says.
        element.SetAll(given);
        ExpandChildren(source, scope, element.children);
        element.children.insert(element.children.end(), given.children.begin(), given.children.end());

        if (isPiece) return ExpandPiece(std::move(element), &scope, out);
        std::erase_if(element.attributes, [](const LayoutAttribute& one) { return one.value.empty(); });
        if (!IsLabel(element)) AddCaption(element, scope);
        NameByDefault(element, scope.root == &source ? scope.layout : element.tag);
        out.push_back(std::move(element));
    }

    bool IsParameter(const std::string& piece, std::string_view name) {
        const LayoutElement& source = _library.Source(piece);
        return source.tag == "Piece" && source.Find(name);
    }

    void ExpandPiece(LayoutElement use, const Scope* user, Elements& out) {
        // Would otherwise recurse without end, as when Card uses Row and Row uses Card.
        for (const Scope* outer = user; outer; outer = outer->user)
            if (outer->layout == use.tag) use.Fail(use.tag + " contains itself");

        const LayoutElement& source = _library.Source(use.tag);
        // Kept in a local because the scope only points to it; it has to outlive the expansion
        // below.
        const Elements content = std::exchange(use.children, {});
        Scope scope{use.tag, &RootOf(source), {}, &content, user};
        // Parameters are taken out of the use, with the Piece's own attributes as defaults. What
        // remains goes to the root as ordinary attributes.
        if (source.tag == "Piece")
            for (const LayoutAttribute& parameter : source.attributes)
                scope.parameters[parameter.name] = use.Take(parameter.name).value_or(parameter).value;

        // Children with a matching slot are left for `FillSlot`. Those that name no slot become
        // children of the piece's root when it has no unnamed slot, while a slot name that doesn't
        // exist is an error.
        for (const LayoutElement& child : content) {
            const std::string slot = child.ValueOf("slot");
            if (HasSlot(source, slot)) continue;
            if (!slot.empty()) child.Fail(use.tag + " has no slot " + slot);
            use.children.push_back(child);
        }
        ExpandElement(*scope.root, scope, use, out);
    }

    // Later styles in the list beat earlier ones, and the element's own attributes beat them all.
    // A style may itself name styles, which are merged beneath it.
    LayoutElement WithStyles(LayoutElement own, const Scope& scope, int depth) {
        LayoutElement styled{own.tag, own.where};
        if (const auto styles = own.Take("style")) {
            if (depth > MaxStyleDepth) styles->Fail("a style builds on itself");
            for (const std::string& name : SplitWords(styles->value)) {
                const LayoutElement* found = FindStyle(name, &scope);
                if (!found) styles->Fail("unknown style " + name);
                LayoutElement style = *found;
                // Otherwise the style's name would become the name of the node.
                style.Take("name");
                styled.SetAll(WithStyles(std::move(style), scope, depth + 1));
            }
        }
        styled.SetAll(own);
        return styled;
    }

    // A piece sees its user's private styles too, since their names may reach it as parameters.
    const LayoutElement* FindStyle(const std::string& name, const Scope* scope) {
        // The nearest file's styles hide those of the same name further out, and the library's
        // come last.
        for (; scope; scope = scope->user)
            for (const LayoutElement& child : scope->root->children)
                if (child.tag == "Style" && child.ValueOf("name") == name) return &child;
        return _library.FindStyle(name);
    }

    /// A subclass is told by making one, so that is left to the elements that have a text.
    static bool IsLabel(const LayoutElement& element) {
        if (element.tag == "Label") return true;
        const bool hasText = element.Find("text") || element.Find("literal");
        // The instance is made only for this test and is destroyed at the end of the statement.
        return hasText && dynamic_cast<const Label*>(Scripts::Make(element.tag).get());
    }

    void AddCaption(LayoutElement& element, const Scope& scope) {
        LayoutElement caption{"Label", element.where};
        caption.Set({"name", "Text", element.where});
        caption.Set({"stretch", "both", element.where});
        // Sorts the attributes between the two: a Button with text="Play" and label.size="30"
        // keeps neither, and its caption gets text="Play" and size="30".
        for (LayoutAttribute& attribute : std::exchange(element.attributes, {})) {
            const bool prefixed = attribute.name.starts_with(CaptionPrefix);
            if (prefixed) attribute.name.erase(0, CaptionPrefix.size());
            const bool isText = attribute.name == "text" || attribute.name == "literal";
            (prefixed || isText ? caption : element).Set(std::move(attribute));
        }
        // With nothing to show and no field to fill, the caption is dropped, together with the
        // other prefixed attributes.
        if (!caption.Find("text") && !caption.Find("literal") && !caption.Find("bind")) return;
        // Styled only now, since label.style has just become the caption's own style.
        element.children.push_back(WithStyles(std::move(caption), scope, 0));
    }

    LayoutLibrary& _library;
};

}  // namespace

LayoutElement ExpandLayout(const std::string& name, LayoutLibrary& library) {
    return Expander(library).ExpandFile(name);
}

}  // namespace keepsake
