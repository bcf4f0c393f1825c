#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Asks the player to rate the game, and notes the day. Its argument is a `Callback<>` for when it has closed.
class FeedBackView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Callback<> _onClosed;
};

}  // namespace keepsake
