#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/Object.h"
#include "game/data/enums/UIFormId.h"

namespace keepsake {

struct LayoutAsset;
struct LoadFailure;

/// Loads the layouts of forms that are about to be opened, and holds them as one batch until `Clear`.
class UIResourcePreloader : public Object {
public:
    /// Once in a batch, unless it fails.
    void Preload(UIFormId id);
    /// Lets go of the batch, and of what is still loading for it.
    void Clear();

    int ReadyCount() const { return static_cast<int>(_assets.size()); }
    int PendingCount() const { return static_cast<int>(_requests.size()) - ReadyCount(); }

private:
    struct Request {
        UIFormId id;
        int batch;
        double startTime;
    };

    void OnLoaded(const Request& request, std::shared_ptr<const LayoutAsset> asset);
    void OnFailure(const Request& request, const LoadFailure& failure);

    std::set<UIFormId> _requests;
    std::vector<std::shared_ptr<const LayoutAsset>> _assets;
    int _version = 0;
};

}  // namespace keepsake
