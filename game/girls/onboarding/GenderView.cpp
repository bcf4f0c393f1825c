/*
 * Keeps two optional answers and redraws the whole form from them after each click. OnOpen clears
 * both answers, and Refresh offers the OK button only when both are given. OK then fires the enter
 * event and closes the form.
 */
#include "game/girls/onboarding/GenderView.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/events/ShellEvents.h"
#include "game/shell/GameEntry.h"
#include "game/shell/loading/LoadingView.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GenderView);

void GenderView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("objMaleButton", _objMaleButton);
    layout.Field("objFemaleButton", _objFemaleButton);
    layout.Field("objMaleImage", _objMaleImage);
    layout.Field("objFemaleImage", _objFemaleImage);
    layout.Field("objAgeoverImage", _objAgeoverImage);
    layout.Field("objAgelessImage", _objAgelessImage);
    layout.Field("objOKButton", _objOKButton);
    layout.Field("objOKGrayButton", _objOKGrayButton);
    layout.Action("OnGenderClick", &GenderView::OnGenderClick);
    layout.Action("OnAgeClick", &GenderView::OnAgeClick);
    layout.Action("OnOKClick", &GenderView::OnOKClick);
}

void GenderView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    // Empty means not answered, which differs from false, so a reopened form starts with nothing
    // chosen.
    _isMale = _isAgeOver = std::nullopt;
    _isOK = false;
    Refresh();
    LoadingView::FinishLoad();
}

void GenderView::OnGenderClick(bool isMale) {
    _isMale = isMale;
    Refresh();
}

void GenderView::OnAgeClick(bool isAgeOver) {
    _isAgeOver = isAgeOver;
    Refresh();
}

// The chosen gender shows its picture in place of its button.
void GenderView::Refresh() {
    // An empty optional equals neither true nor false. Before a choice both pictures are therefore
    // hidden and both buttons shown; after choosing male, only the male picture and the female
    // button are visible.
    _objMaleImage->SetActive(_isMale == true);
    _objMaleButton->SetActive(_isMale != true);
    _objFemaleImage->SetActive(_isMale == false);
    _objFemaleButton->SetActive(_isMale != false);
    // The age answers only switch their marks, and no button is hidden for them.
    _objAgeoverImage->SetActive(_isAgeOver == true);
    _objAgelessImage->SetActive(_isAgeOver == false);

    const bool isComplete = _isMale.has_value() && _isAgeOver.has_value();
    _objOKButton->SetActive(isComplete);
    _objOKGrayButton->SetActive(!isComplete);
}

void GenderView::OnOKClick() {
    // A second click before the form is gone must not fire the event again. OnOpen resets the
    // flag.
    if (std::exchange(_isOK, true)) return;
    GameEntry::Event->Fire(GameEnterEventArgs{});
    Close();
}

}  // namespace keepsake
