#pragma once

namespace keepsake {

/// Presses the button of each form that has come up by itself and waits for the player, such as a booster's
/// introduction. The pause dialog is left alone: whoever is watching has opened it.
void AnswerPrompts();

}  // namespace keepsake
