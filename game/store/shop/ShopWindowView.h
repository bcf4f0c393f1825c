#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class StorePage;
class TopContainer;

/// The store as a pop-up over any screen; a match waits while it is open. Opened with the `CurrencyType` gold or gems,
/// it starts at those.
class ShopWindowView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Ref<TopContainer> _topContainer;
    Ref<StorePage> _storePage;
};

}  // namespace keepsake
