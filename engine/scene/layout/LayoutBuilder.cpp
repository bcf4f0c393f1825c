/*
 * Builds nodes from an expanded layout in one recursive walk. For each element it places the node,
 * attaches the scripts, hands them the remaining attributes, binds the node to fields of scripts
 * around it, and then builds the children. `_scripts` serves as a stack of the scripts in scope,
 * so names are looked up from the innermost element outwards. `Copy` runs the same walk from the
 * source that a node remembers, then takes over the original's current placement.
 */
#include "engine/scene/layout/LayoutBuilder.h"

#include <algorithm>

#include "engine/scene/Scripts.h"
#include "engine/scene/layout/NodeAttributes.h"

namespace keepsake {

// Binding at once fills `binder` with the script's slots, which the lookups below search by name.
LayoutBuilder::Script::Script(Behaviour& behaviour)
    : behaviour(behaviour), className(Scripts::NameOf(behaviour)), binder(behaviour) {
    behaviour.Bind(binder);
}

bool LayoutBuilder::Script::IsMeant(std::string_view reference, std::string_view member) const {
    // "Door.speed" matches only a script of class Door that has a member speed, while plain
    // "speed" matches that member in a script of any class.
    const size_t dot = reference.find('.');
    if (dot == std::string_view::npos) return reference == member;
    return reference.substr(0, dot) == className && reference.substr(dot + 1) == member;
}

std::unique_ptr<Node> LayoutBuilder::Build(const Source& root, const std::vector<std::string>& overrides) {
    LayoutBuilder builder;
    for (const std::string& text : overrides) {
        const size_t equals = text.find('=');
        // In "Timer.limit=1.5" the dot at 5 comes before the equals sign at 11, so it passes. With
        // no dot, `find` gives `npos`, which is larger than any position, and the text is refused.
        if (equals == std::string::npos || text.find('.') > equals)
            throw OverrideError(text + " is not Class.field=value");
        // `where` stays empty, which makes `Fail` throw an `OverrideError` instead of blaming a
        // file.
        builder._overrides.push_back({{text.substr(0, equals), text.substr(equals + 1)}});
    }
    auto node = std::make_unique<Node>();
    builder.BuildInto(*node, root);
    // Can be judged only after the whole tree is built, since any element's script may have taken
    // the override.
    for (const Override& one : builder._overrides)
        if (!one.used) one.attribute.Fail("no script in " + node->Name() + ".xml has that field");
    return node;
}

std::unique_ptr<Node> LayoutBuilder::Copy(const Node& original) {
    if (!original._source) throw LayoutError(original.FullPath() + " did not come from a layout, and cannot be cloned");
    LayoutBuilder builder;
    builder._copying = true;
    // Lets events in the copy reach actions of scripts around the original. Only `Connect`
    // searches these; fields out there are not bound to the copy.
    for (const Node* outer = original.Parent(); outer; outer = outer->Parent())
        for (const auto& behaviour : outer->Behaviours()) builder._outside.emplace_back(*behaviour);

    auto copy = std::make_unique<Node>();
    builder.BuildInto(*copy, original._source);
    // The walk has just placed the copy as the layout says; this replaces that with where the
    // original stands now.
    copy->SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy->SetPivot(original.Pivot());
    copy->SetSizeDelta(original.SizeDelta());
    copy->SetPosition(original.Position());
    // The copy comes out active even when the original is not.
    copy->SetActive(true);
    return copy;
}

void LayoutBuilder::BuildInto(Node& node, const Source& source) {
    const LayoutElement& element = *source;
    node._source = source;
    const std::vector<const LayoutAttribute*> values = PlaceNode(node, element);
    AddScripts(node, element);

    // Pushed last to first, so that a search from the back meets the tag's own script first.
    const size_t outer = _scripts.size();
    for (const auto& behaviour : node.Behaviours() | std::views::reverse) _scripts.emplace_back(*behaviour);
    // Offers the attribute to all of this node's scripts, without stopping at the first taker: two
    // scripts that both have a field speed both get the value.
    const auto giveToOwn = [&](const LayoutAttribute& attribute) {
        bool taken = false;
        for (size_t i = _scripts.size(); i-- > outer;) taken |= Give(_scripts[i], attribute);
        return taken;
    };
    for (const LayoutAttribute* attribute : values)
        if (!giveToOwn(*attribute)) attribute->Fail("unknown attribute of " + element.tag);
    // Comes after the layout's own values, so that an overriding value is assigned last and wins.
    for (Override& one : _overrides) one.used |= giveToOwn(one.attribute);
    if (const LayoutAttribute* bind = element.Find("bind"))
        for (const std::string& reference : SplitWords(bind->value)) BindField(node, reference, *bind);

    // The child's pointer shares ownership of the whole element tree, so a node's `_source` stays
    // valid for `Copy` however long the node lives.
    for (const LayoutElement& child : element.children) BuildInto(node.AddChild(), Source(source, &child));
    // Has to wait for the children, because they are what binds the fields that `Finish` checks.
    // Popping also hides these scripts from the element's siblings.
    for (; _scripts.size() > outer; _scripts.pop_back()) Finish(_scripts.back(), element);
}

/// Returns the attributes that are left for the scripts.
std::vector<const LayoutAttribute*> LayoutBuilder::PlaceNode(Node& node, const LayoutElement& element) {
    std::vector<const LayoutAttribute*> others;
    NodeAttributes own(node);
    for (const LayoutAttribute& attribute : element.attributes) {
        if (attribute.name == "script" || attribute.name == "bind") continue;
        attribute.Blaming([&] {
            if (!own.Read(attribute.name, attribute.value)) others.push_back(&attribute);
        });
    }
    own.Place();
    return others;
}

void LayoutBuilder::AddScripts(Node& node, const LayoutElement& element) {
    std::vector<std::string> names = SplitWords(element.ValueOf("script"));
    // The tag is itself a script name and comes first, so its script is attached before the listed
    // ones.
    if (element.tag != "Node") names.insert(names.begin(), element.tag);
    for (auto name = names.begin(); name != names.end(); ++name) {
        // `ExpandLayout` lets through only tags that are Node or a known script, so an unknown
        // name comes from the `script` attribute and `Find` is not null here.
        if (!Scripts::Has(*name)) element.Find("script")->Fail("unknown script " + *name);
        // Only the first mention counts: a tag Button with script="Button Spin" gets one Button
        // and one Spin.
        if (std::find(names.begin(), name, *name) == name) node.Attach(Scripts::Make(*name));
    }
    for (const LayoutAttribute& attribute : element.attributes) {
        // Some attributes bring a script along. This runs after the named scripts are attached, so
        // that one of those can satisfy the need.
        for (const Scripts::Implied& implied : Scripts::ImpliedBy(attribute.name))
            if (std::ranges::none_of(node.Behaviours(), [&](const auto& one) { return implied.matches(*one); }))
                node.Attach(Scripts::Make(implied.script));
    }
}

bool LayoutBuilder::Give(Script& script, const LayoutAttribute& attribute) {
    // Of several slots with the same name, the last one registered is used. Values are tried
    // before events, and a script's own slot called enabled before the built-in switch below.
    for (const Binder::ValueSlot& value : script.binder.values | std::views::reverse) {
        if (!script.IsMeant(attribute.name, value.name)) continue;
        attribute.Blaming([&] { value.assign(attribute.value); });
        return true;
    }
    for (const Binder::EventSlot& event : script.binder.events) {
        if (!script.IsMeant(attribute.name, event.name)) continue;
        attribute.Blaming([&] { Connect(event, attribute); });
        return true;
    }
    if (!script.IsMeant(attribute.name, "enabled")) return false;
    attribute.Blaming([&] { script.behaviour.SetEnabled(Parse<bool>(attribute.value)); });
    return true;
}

void LayoutBuilder::BindField(Node& node, const std::string& reference, const LayoutAttribute& attribute) {
    for (Script& script : _scripts | std::views::reverse) {
        for (const Binder::FieldSlot& field : script.binder.fields) {
            if (!script.IsMeant(reference, field.name)) continue;
            // A second element for the same field is an error, except in a `Many` field, which
            // collects them.
            if (!script.boundFields.insert(field.name).second && field.count != Binder::FieldSlot::Many)
                attribute.Fail(reference + " is bound twice");
            if (!field.assign(node)) attribute.Fail("the element is not of the type that " + reference + " wants");
            return;
        }
    }
    // An element of a copy may be bound to a script outside the copied part, so a missing field is
    // no error there.
    if (!_copying) attribute.Fail("unknown field " + reference);
}

void LayoutBuilder::Connect(const Binder::EventSlot& event, const LayoutAttribute& attribute) {
    const std::string_view text = attribute.value;
    // For "Show(menu)" `open` is 4, the reference is "Show" and the argument is the four
    // characters from 5, "menu". Without a closing bracket at the end, the whole text is the
    // reference.
    const size_t open = text.ends_with(')') ? text.find('(') : std::string_view::npos;
    const bool hasArgument = open != std::string_view::npos;
    const std::string_view reference = text.substr(0, open);

    const auto connectTo = [&](const Script& script) {
        for (const Binder::ActionSlot& action : script.binder.actions | std::views::reverse) {
            if (!script.IsMeant(reference, action.name)) continue;
            if (action.takesArgument != hasArgument)
                attribute.Fail(hasArgument ? "the action takes no argument" : "the action needs an argument");
            const std::string_view argument = hasArgument ? text.substr(open + 1, text.size() - open - 2) : "";
            // Drops the class from the name passed on: "Door.Open(2)" is connected as "Open(2)".
            event.connect(std::string(text.substr(reference.size() - action.name.size())), action.make(argument));
            return true;
        }
        return false;
    };
    // Stops at the first match, so the nearest script with that action gets the event, and those
    // around a copied original come last.
    if (!std::ranges::any_of(_scripts | std::views::reverse, connectTo) && !std::ranges::any_of(_outside, connectTo))
        attribute.Fail("unknown action");
}

void LayoutBuilder::Finish(const Script& script, const LayoutElement& element) {
    for (const Binder::FieldSlot& field : script.binder.fields)
        if (field.count == Binder::FieldSlot::Required && !script.boundFields.contains(field.name))
            element.Fail(std::string(script.className) + " needs an element with bind=\"" + std::string(field.name) +
                         '"');
    try {
        for (const auto& finish : script.binder.finishers) finish();
    } catch (const std::exception& error) {
        element.Fail(error.what());
    }
}

}  // namespace keepsake
