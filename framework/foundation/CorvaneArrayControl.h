#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

/// The nodes that a layout marks `bind="mValue"`, in the file's order.
class CorvaneArrayControl : public Behaviour {
public:
    explicit CorvaneArrayControl(std::vector<Ref<Node>> nodes = {}) : _nodes(std::move(nodes)) {}

    const std::vector<Ref<Node>>& Value() const { return _nodes; }
    const Ref<Node>& Item(int index) const { return _nodes.at(index); }
    int Count() const { return static_cast<int>(_nodes.size()); }

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<Node>> _nodes;
};

}  // namespace keepsake
