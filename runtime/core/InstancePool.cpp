#include "runtime/core/InstancePool.h"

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
    while (const auto entry = _idle.extract(assetName)) {
        Node* instance = entry.mapped().Get();
        if (!instance || instance->IsDestroying()) continue;
        instance->SetParent(parent);
        return instance;
    }
    return nullptr;
}

void InstancePool::Return(const std::string& assetName, Node& instance) {
    instance.SetActive(false);
    _idle.emplace(assetName, instance);
}

}  // namespace keepsake
