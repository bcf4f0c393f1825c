/*
 * Opens a form that slides one line of text into place and closes itself. The slide is also the
 * clock: its end calls `Close`, and there is no other timer. The text is translated before the
 * form is opened, so the form shows `origonvalue` as it gets it.
 */
#include "game/shell/notices/MessageView.h"

#include "engine/device/Screen.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

KEEPSAKE_SCRIPT(MessageView);

namespace {

constexpr float SlideSeconds = 1;
constexpr float TopGap = 30;

/// Of the message's centre, from the top of the canvas.
struct Slide {
    float from, to;
};

// Heights count down from the top as negative numbers. With a canvas of 1000 and a message of 100,
// the top one goes down from -50 to -130, the middle one down from -400 to -500, and the bottom
// one up from -1000 to -900.
Slide SlideAt(MessagePos pos, float height) {
    const float canvas = Screen::CanvasSize().y;
    switch (pos) {
        case MessagePos::Middle: return {height - canvas / 2, -canvas / 2};
        case MessagePos::Bottom: return {-canvas, height - canvas};
        default: return {-height / 2, -TopGap - height};
    }
}

}  // namespace

void MessageView::ShowMessage(const std::string& text, bool isLocalization, MessagePos pos) {
    UIExtension::OpenUIForm(UIFormId::MessageView, MsgData{pos, text, isLocalization ? Localized(text) : text});
}

void MessageView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_message", _message);
    layout.Field("_text", _text);
}

void MessageView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    const auto data = UserDataOr<MsgData>(userData);
    _text->SetText(data.origonvalue);

    const Slide slide = SlideAt(data.pos, _message->Size().y);
    _message->SetPosition({0, slide.from});
    // `OutQuint` covers about 97% of the way in the first half second, so the line all but stands
    // still while it is read. Unscaled time lets it end even when the game's time is stopped.
    Tweens::MoveY(*_message, slide.to, SlideSeconds).SetEase(Ease::OutQuint).SetUnscaled().OnComplete({this, [this] {
                                                                                                           Close();
                                                                                                       }});
}

void MessageView::OnClose(bool isShutdown, const std::any& userData) {
    // If the form is closed early, a running slide would still move the message and call `Close`
    // once more at its end.
    Tweens::Kill(*_message);
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

}  // namespace keepsake
