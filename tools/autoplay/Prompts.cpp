#include "tools/autoplay/Prompts.h"

#include <array>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/forms/UIExtension.h"

namespace keepsake {

namespace {

struct Prompt {
    UIFormId form;
    std::string_view action;
};

constexpr std::array Prompts{
    Prompt{UIFormId::PropGuideView, "OnOkClick"},  Prompt{UIFormId::LevelGuideView, "OnBgClick"},
    Prompt{UIFormId::SetVoiceView, "OnOpenClick"}, Prompt{UIFormId::GameReviveView, "OnCloseClick"},
    Prompt{UIFormId::FailLimitPackView, "Close"},
};

void Press(const GameUIForm& form, std::string_view action) {
    for (Button* button : form.GetNode().FindAllInChildren<Button>())
        if (button->IsRunning() && button->ActionName() == action) return button->Click();
}

}  // namespace

void AnswerPrompts() {
    for (const Prompt& prompt : Prompts)
        if (const GameUIForm* form = UIExtension::GetUIForm(prompt.form)) Press(*form, prompt.action);
}

}  // namespace keepsake
