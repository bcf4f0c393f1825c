/*
 * Ends the editing of a text input when the node is pressed.
 */
#include "framework/ui/controls/CorvaneInputFieldReactive.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/ui/TextInput.h"

namespace keepsake {

KEEPSAKE_SCRIPT(CorvaneInputFieldReactive);

void CorvaneInputFieldReactive::Bind(Binder& layout) {
    layout.OptionalField("_inputField", _inputField);
}

void CorvaneInputFieldReactive::OnCreate() {
    // An input bound by the layout goes before the node's own.
    if (!_inputField) _inputField = GetNode().Find<TextInput>();
}

void CorvaneInputFieldReactive::OnPointerDown(const PointerEvent&) {
    // With no input, or one that is not being edited, a press does nothing.
    if (_inputField && _inputField->IsEditing()) _inputField->EndEditing();
}

}  // namespace keepsake
