#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Asks once whether the stories' videos should have their sound. Its argument is a `Callback<>`, which runs when it
/// has closed, answered or not.
class SetVoiceView final : public VessikBaseUIForm {
public:
    /// Whether the player has yet to be asked.
    static bool IsDue();
    /// Stores the choice, and has the sounds and the videos follow it.
    static void SetVoiceMuted(bool muted);

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    void OnOpenClick() { Answer(false); }
    void OnCloseClick() { Answer(true); }
    void Answer(bool muted);

    Callback<> _onClose;
};

}  // namespace keepsake
