#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace keepsake {

class PrizeItem;

/// The shop's page of prize chests.
class ShopPrizeContainer final : public Behaviour {
public:
    void Bind(Binder& layout) override;
    void ResetView();

private:
    std::vector<Ref<PrizeItem>> _prizeItems;
};

}  // namespace keepsake
