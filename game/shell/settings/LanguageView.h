#pragma once

#include <vector>

#include "game/shell/settings/SlidingForm.h"

namespace keepsake {

class ScrollView;
class Toggle;

/// The list of languages: a toggle for each of `LanguagesList`, in its order. Choosing one changes every text at once.
class LanguageView final : public SlidingForm {
public:
    void Bind(Binder& layout) override;

private:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void Choose(Language language);
    Routine RestToggles();
    void SetTogglesInteractable(bool interactable);

    std::vector<Ref<Toggle>> _toggles;
    Ref<ScrollView> _list;
};

}  // namespace keepsake
