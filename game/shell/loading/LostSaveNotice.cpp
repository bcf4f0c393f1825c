/*
 * Fills and shows a dialog that lies in the start scene, reached through static functions. The
 * instance puts itself in `shownNotice` when it is created, so `Show` may be called only after
 * that, while `IsShown` can be asked at any time. `Show` stores one callback, and the confirm
 * click hides the dialog and then runs it.
 */
#include "game/shell/loading/LostSaveNotice.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "game/shell/loading/BuiltinText.h"

namespace keepsake {

namespace {

Ref<LostSaveNotice> shownNotice;

/// A path has no spaces; a zero-width one after each folder lets it wrap there rather than inside a name.
std::string Breakable(const Path& file) {
    // For display only: the result holds characters that the real path lacks, so it must not be
    // used to open the file.
    return ReplaceAll(file.string(), "/", "/\u200B");
}

}  // namespace

KEEPSAKE_SCRIPT(LostSaveNotice);

void LostSaveNotice::Show(const Path& keptFile, Callback<> onConfirmed) {
    LostSaveNotice& notice = *shownNotice;
    notice._title->SetText(notice._titleText->Text());
    notice._message->SetText(notice._messageText->Text());
    notice._path->SetText(Breakable(keptFile));
    notice._confirm->SetText(notice._confirmText->Text());
    notice._onConfirmed = std::move(onConfirmed);
    notice._dialog->SetActive(true);
}

bool LostSaveNotice::IsShown() {
    return shownNotice && shownNotice->_dialog->ActiveSelf();
}

void LostSaveNotice::Bind(Binder& layout) {
    layout.Field("_dialog", _dialog);
    layout.Field("_title", _title);
    layout.Field("_message", _message);
    layout.Field("_path", _path);
    layout.Field("_confirm", _confirm);
    layout.Field("_titleText", _titleText);
    layout.Field("_messageText", _messageText);
    layout.Field("_confirmText", _confirmText);
    layout.Action("OnConfirmClick", &LostSaveNotice::OnConfirmClick);
}

void LostSaveNotice::OnCreate() {
    shownNotice = this;
}

void LostSaveNotice::OnConfirmClick() {
    _dialog->SetActive(false);
    // The member is emptied before the callback runs, so a second click finds nothing, and a
    // callback that calls `Show` again does not lose the new one.
    if (const Callback<> confirmed = std::exchange(_onConfirmed, {})) Guarded(confirmed);
}

}  // namespace keepsake
