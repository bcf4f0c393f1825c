/*
 * Edits a string from the frame's input events while it has the focus, and shows it in a label
 * with a blinking caret. Typing and erasing go through `SetText`, which redraws and reports only
 * real changes.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Clock.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/TapArea.h"

namespace keepsake {

KEEPSAKE_SCRIPT(TextInput);

namespace {

constexpr double BlinkSeconds = 1;

// The input that last began editing; it stays set afterwards, when ending it again does nothing.
Ref<TextInput> edited;

}  // namespace

void TextInput::Bind(Binder& layout) {
    layout.Field("_label", _label);
    layout.OptionalField("_placeholder", _placeholder);
    layout.Value("value", _text);
    layout.Value("limit", _limit);
    layout.Value("digits", _digits);
    for (const auto& [name, signal] : {std::pair("change", &Changed), std::pair("submit", &Submitted)})
        layout.Event(name, [signal = signal](const std::string&, Callback<> call) {
            signal->Add(Callback<const std::string&>::Unowned(std::move(call)));
        });
}

void TextInput::OnCreate() {
    TapArea::Ensure(GetNode());
    if (_label) _label->SetRichText(false);
    Show();
}

void TextInput::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Show();
    Changed.EmitGuarded(_text);
}

void TextInput::BeginEditing() {
    if (_editing || !IsRunning()) return;
    // Must come before the request for text below, since ending the other input withdraws it.
    if (edited) edited->EndEditing();
    edited = this;
    _editing = true;
    Input::SetWantsText(true);
    Show();
}

void TextInput::EndEditing() {
    // Cleared first, so that `Submitted` is emitted once even if its handler ends editing again.
    if (!std::exchange(_editing, false)) return;
    Input::SetWantsText(false);
    Show();
    Submitted.EmitGuarded(_text);
}

void TextInput::Update() {
    using Kind = InputEvent::Kind;
    for (const InputEvent& event : Input::Events()) {
        // An earlier event of this frame, or a handler, may have ended editing; the remaining
        // events are then not for this input.
        if (!_editing) return;
        if (event.kind == Kind::Text) Type(event.text);
        if (event.kind == Kind::Backspace) EraseLast();
        if (event.kind == Kind::Enter) EndEditing();
        if (event.kind == Kind::PointerDown && !GetNode().WorldRect().Contains(Screen::ToWorld(event.pixel)))
            EndEditing();
    }
    // Lit for the first half of each second.
    const bool lit = _editing && std::fmod(Clock::RealTime(), BlinkSeconds) < BlinkSeconds / 2;
    if (std::exchange(_caretLit, lit) != lit) Show();
}

void TextInput::Type(std::string_view typed) {
    std::u32string text = DecodeUtf8(_text);
    // The growing length is tested: with a limit of 5, typing "xyz" after "abc" gives "abcxy".
    for (const char32_t character : DecodeUtf8(typed))
        if (Accepts(character, text.size())) text += character;
    SetText(EncodeUtf8(text));
}

void TextInput::EraseLast() {
    std::u32string text = DecodeUtf8(_text);
    // Erases a whole code point, not one byte of its UTF-8 form.
    if (!text.empty()) text.pop_back();
    SetText(EncodeUtf8(text));
}

bool TextInput::Accepts(char32_t character, size_t position) const {
    if (_limit > 0 && std::cmp_greater_equal(position, _limit)) return false;
    // A minus is taken only in front: typing "1-2" into an empty field gives "12".
    if (_digits) return (character >= '0' && character <= '9') || (character == '-' && position == 0);
    return character >= ' ';
}

void TextInput::Show() {
    if (_label) _label->SetText(_editing && _caretLit ? _text + "|" : _text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
}

}  // namespace keepsake
