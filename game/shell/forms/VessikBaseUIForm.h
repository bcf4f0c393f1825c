#pragma once

#include "game/shell/forms/GameUIForm.h"

namespace keepsake {

/// The base of a view: a form that hears the back key while it is the frontmost of those that take it.
/// docs/extending.md shows how to add one.
///
/// In a layout: `responseKeying="false"` leaves the back key to the forms below.
class VessikBaseUIForm : public GameUIForm {
public:
    void Bind(Binder& layout) override;

    virtual void OnResponseEscKey() { Close(); }

protected:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

private:
    bool _responseKeying = true;
};

}  // namespace keepsake
