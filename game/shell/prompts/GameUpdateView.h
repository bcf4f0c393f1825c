#pragma once

#include <string>

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

struct GameUpdateViewData {
    /// 1 leaves the player no way past the prompt.
    int strongupdate = 0;
    std::string url;
};

/// Tells of a newer version, and opens its page.
class GameUpdateView final : public VessikBaseUIForm {
public:
    /// The address comes from outside, so only http, https and market links are opened.
    static bool IsStoreLink(std::string_view url);

    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;
    /// Closes the prompt as its cancel button does, or, when it is forced, does nothing: either way the key goes no
    /// further.
    void OnResponseEscKey() override;
    void OnUpdateClick();

    Ref<Node> _btnCancel, _btnClose;
    std::string _url;
    bool _isForced = false;
};

}  // namespace keepsake
