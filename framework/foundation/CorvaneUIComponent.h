#pragma once

#include "engine/scene/Node.h"
#include "framework/foundation/CorvaneDebug.h"

namespace keepsake {

/// Finds a part of a form by its path.
class CorvaneUIComponent {
public:
    /// Null when the descendant has no `T`, and when there is no such descendant, which is logged.
    template <class T>
    static T* FindComponent(const Node& root, std::string_view path) {
        const Node* node = root.FindChild(path);
        if (!node) CorvaneDebug::LogDR(path);
        return node ? node->Find<T>() : nullptr;
    }
};

}  // namespace keepsake
