#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The nodes that a layout marks `bind="m_Value"`, in lists by their name.
class CorvaneDictionaryControl : public Behaviour {
public:
    /// Throws when no node has that name.
    const std::vector<Ref<Node>>& Item(const std::string& key) const { return _lists.At(key); }
    bool ContainsKey(const std::string& key) const { return _lists.Contains(key); }
    int Count() const { return static_cast<int>(_lists.size()); }
    int ListCount(const std::string& key) const { return ContainsKey(key) ? static_cast<int>(Item(key).size()) : 0; }

    void Bind(Binder& layout) override;

private:
    OrderedMap<std::string, std::vector<Ref<Node>>> _lists;
};

}  // namespace keepsake
