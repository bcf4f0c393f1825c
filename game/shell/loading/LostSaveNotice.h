#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Files.h"
#include "engine/scene/Behaviour.h"

namespace keepsake {

class BuiltinText;
class Label;

/// Tells the player, first thing at start, that the saved game could not be read: that the game begins anew, and where
/// the damaged copy was kept, for whoever can mend it. It is no form but one object of the start scene, as it comes
/// before the tables that forms are opened by, and its texts bring their own translations.
class LostSaveNotice : public Behaviour {
public:
    /// `onConfirmed` runs when the player has read it.
    static void Show(const Path& keptFile, Callback<> onConfirmed);
    static bool IsShown();

    void Bind(Binder& layout) override;

private:
    void OnCreate() override;
    void OnConfirmClick();

    Ref<Node> _dialog;
    Ref<Label> _title, _message, _path, _confirm;
    Ref<BuiltinText> _titleText, _messageText, _confirmText;
    Callback<> _onConfirmed;
};

}  // namespace keepsake
