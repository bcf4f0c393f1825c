#pragma once

#include "game/data/enums/ShellEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// The base of an offer that the home screen's pop-up queue may open, which it does with the argument `true`. Such a
/// form lets the queue go on when it closes.
class HomeStepForm : public VessikBaseUIForm {
protected:
    explicit HomeStepForm(HomeStep step) : _step(step) {}

    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    bool IsHomeStep() const { return _isHomeStep; }
    /// For the reports: 1 when the queue opened it, 2 when the player did.
    int PositionId() const { return _isHomeStep ? 1 : 2; }

private:
    HomeStep _step;
    bool _isHomeStep = false;
};

}  // namespace keepsake
