#pragma once

#include <deque>
#include <memory>
#include <set>

#include "engine/scene/Binder.h"
#include "engine/scene/layout/LayoutElement.h"

namespace keepsake {

/// Turns an expanded layout into nodes and scripts, and binds them to each other.
class LayoutBuilder {
public:
    using Source = std::shared_ptr<const LayoutElement>;

    static std::unique_ptr<Node> Build(const Source& root, const std::vector<std::string>& overrides);
    static std::unique_ptr<Node> Copy(const Node& original);

private:
    struct Script {
        explicit Script(Behaviour& behaviour);

        /// Whether "name" or "Class.name" means the member called `member`.
        bool IsMeant(std::string_view reference, std::string_view member) const;

        Behaviour& behaviour;
        std::string_view className;
        Binder binder;
        std::set<std::string_view> boundFields;
    };
    struct Override {
        LayoutAttribute attribute;
        bool used = false;
    };

    void BuildInto(Node& node, const Source& source);
    static std::vector<const LayoutAttribute*> PlaceNode(Node& node, const LayoutElement& element);
    static void AddScripts(Node& node, const LayoutElement& element);
    bool Give(Script& script, const LayoutAttribute& attribute);
    void BindField(Node& node, const std::string& reference, const LayoutAttribute& attribute);
    void Connect(const Binder::EventSlot& event, const LayoutAttribute& attribute);
    static void Finish(const Script& script, const LayoutElement& element);

    /// Of the element being built and those around it, the outermost first.
    std::deque<Script> _scripts;
    /// For a copy: those around the original, the nearest first.
    std::deque<Script> _outside;
    std::vector<Override> _overrides;
    bool _copying = false;
};

}  // namespace keepsake
