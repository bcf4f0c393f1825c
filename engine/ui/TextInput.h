#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class Label;

/// One line of text that the player types. A tap begins editing; Enter or a tap elsewhere ends it.
///
/// In a layout: `value`, `limit` (characters; 0 for none), `digits` (a whole number only), `change`, `submit`; the
/// label `_label`, and `_placeholder`, which shows while there is nothing else to.
class TextInput : public Behaviour, public ClickHandler {
public:
    Signal<const std::string&> Changed;
    /// Editing has ended.
    Signal<const std::string&> Submitted;

    void Bind(Binder& layout) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    bool IsEditing() const { return _editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent&) override { BeginEditing(); }
    void Update() override;

protected:
    void OnCreate() override;
    void OnDisable() override { EndEditing(); }

private:
    void Type(std::string_view typed);
    void EraseLast();
    bool Accepts(char32_t character, size_t position) const;
    void Show();

    Ref<Label> _label;
    Ref<Node> _placeholder;
    std::string _text;
    int _limit = 0;
    bool _digits = false;
    bool _editing = false;
    bool _caretLit = false;
};

}  // namespace keepsake
