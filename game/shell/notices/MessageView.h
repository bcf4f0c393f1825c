#pragma once

#include <string>

#include "game/data/enums/ShellEnums.h"
#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

class Label;

struct MsgData {
    MessagePos pos = MessagePos::Top;
    /// What was asked for, and what is shown.
    std::string origonkey;
    std::string origonvalue;
};

/// The toast: a line that slides in and is gone after a second.
class MessageView final : public VessikBaseUIForm {
public:
    /// `text` is a key, unless `isLocalization` is off.
    static void ShowMessage(const std::string& text, bool isLocalization = true, MessagePos pos = MessagePos::Top);

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    Ref<Node> _message;
    Ref<Label> _text;
};

}  // namespace keepsake
