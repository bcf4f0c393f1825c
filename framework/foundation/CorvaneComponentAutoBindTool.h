#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace keepsake {

/// Hands out the elements that a layout marks `bind="m_BindComs"`, by their position in the file.
class CorvaneComponentAutoBindTool : public Behaviour {
public:
    /// Logs an error and gives null when there is no such element, or it has no `T`.
    template <class T>
    T* GetBindComponent(int index) const {
        if (index < 0 || index >= std::ssize(_bound)) {
            Log::Error("Invalid index");
            return nullptr;
        }
        T* found = _bound[index] ? _bound[index]->Find<T>() : nullptr;
        if (!found) Log::Error("Invalid type");
        return found;
    }

    void Bind(Binder& layout) override;

private:
    std::vector<Ref<Node>> _bound;
};

}  // namespace keepsake
