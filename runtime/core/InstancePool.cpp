/*
 * Builds instances from layouts and keeps hidden ones under their asset name for reuse. The pool
 * holds only references, so an idle instance can be destroyed elsewhere, and both lookups check
 * for that.
 */
#include "runtime/core/InstancePool.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/scene/Layouts.h"

namespace keepsake {

std::string LayoutNameOf(std::string_view assetName) {
    return Path(assetName).stem();
}

std::unique_ptr<Node> InstancePool::Build(std::string_view assetName) {
    std::string name = LayoutNameOf(assetName);
    std::unique_ptr<Node> instance = Layouts::Build(name);
    instance->SetName(name.append(InstanceSuffix));
    return instance;
}

Node* InstancePool::Take(const std::string& assetName, Node& parent) {
    // Extracting removes the entry whether or not it is usable, so dead ones are cleared out along
    // the way and a live one cannot be handed out twice.
    while (const auto entry = _idle.extract(assetName)) {
        Node* instance = entry.mapped().Get();
        if (!instance || instance->IsDestroying()) continue;
        instance->SetParent(parent);
        return instance;
    }
    return nullptr;
}

bool InstancePool::HasIdle(const std::string& assetName) const {
    const auto [first, last] = _idle.equal_range(assetName);
    // Dead entries are passed over here but stay until Take meets them.
    return std::any_of(first, last, [](const auto& entry) { return entry.second && !entry.second->IsDestroying(); });
}

void InstancePool::Return(const std::string& assetName, Node& instance) {
    instance.SetActive(false);
    _idle.emplace(assetName, instance);
}

}  // namespace keepsake
