#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace keepsake {

class TextInput;

/// Ends the editing of a text input when it is pressed, so that the tap opens the keyboard afresh.
///
/// In a layout: `_inputField`; by default the node's own.
class CorvaneInputFieldReactive final : public Behaviour, public PressHandler {
public:
    void Bind(Binder& layout) override;
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<TextInput> _inputField;
};

}  // namespace keepsake
