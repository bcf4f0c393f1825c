#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace keepsake {

/// The layout that a template's asset name stands for: "Assets/.../ShopView.xml" is "ShopView".
std::string LayoutNameOf(std::string_view assetName);

/// Instances of templates that are hidden between uses, and kept with all their fields.
class InstancePool {
public:
    /// Follows the template's name in an instance's.
    static constexpr std::string_view InstanceSuffix = "(Clone)";

    /// A new instance that is not yet on the stage. Throws `LayoutError`.
    static std::unique_ptr<Node> Build(std::string_view assetName);

    /// An idle instance, still hidden, moved to the front of `parent`. Null when there is none.
    Node* Take(const std::string& assetName, Node& parent);
    bool HasIdle(const std::string& assetName) const;
    /// Hides the instance and keeps it.
    void Return(const std::string& assetName, Node& instance);

private:
    std::multimap<std::string, Ref<Node>> _idle;
};

}  // namespace keepsake
