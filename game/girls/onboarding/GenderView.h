#pragma once

#include "game/shell/forms/VessikBaseUIForm.h"

namespace keepsake {

/// Asks for a gender and an age bracket before the game is entered. The answers only unlock its button, which fires
/// `GameEnterEventArgs`; they are neither saved nor sent.
class GenderView final : public VessikBaseUIForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnOpen(const std::any& userData) override;

    void OnGenderClick(bool isMale);
    void OnAgeClick(bool isAgeOver);
    void OnOKClick();
    void Refresh();

    Ref<Node> _objMaleButton, _objFemaleButton, _objMaleImage, _objFemaleImage;
    Ref<Node> _objAgeoverImage, _objAgelessImage, _objOKButton, _objOKGrayButton;
    std::optional<bool> _isMale, _isAgeOver;
    bool _isOK = false;
};

}  // namespace keepsake
