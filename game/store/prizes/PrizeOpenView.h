#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "game/data/enums/StoreEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

struct PrizeOpenUIData {
    PrizeType prizeType = PrizeType::Bronze;
    Callback<> openCallBack = {};
};

/// A chest falls, shakes and bursts open, and the form closes by itself. The keys are spent by then, so the callback
/// runs however the show ends, even if the player quits.
///
/// In a layout: `delayTime`, in seconds.
class PrizeOpenView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnApplicationQuit() override { _openCallBack.Take()(); }
    Routine CloseAfterShow();

    /// Bronze, silver and gold. Each plays when it is shown.
    std::vector<Ref<Node>> _shows;
    Callback<> _openCallBack;
    float _delayTime = 3;
};

}  // namespace keepsake
