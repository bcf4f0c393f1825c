/*
 * Builds a mailto link from a localized subject and a block of plain facts, and hands it to the
 * device to open. The address and package come from the layout, so Bind must run before SendMail.
 * The facts are gathered at each call, so the level is the current one.
 */
#include "game/shell/settings/FeedbackManager.h"

#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneWebUtility.h"
#include "framework/ui/Localized.h"
#include "game/girls/level/ExpComponent.h"
#include "game/shell/AppVersion.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UserId.h"
#include "runtime/core/Components.h"

namespace keepsake {

KEEPSAKE_SCRIPT(FeedbackManager);

FeedbackManager& FeedbackManager::GetInstance() {
    return Components::Get<FeedbackManager>();
}

void FeedbackManager::Bind(Binder& layout) {
    layout.Value("mailTo", _mailTo);
    layout.Value("package", _package);
}

void FeedbackManager::SendMail(int source) const {
    // Source 1 looks up "Feedback/Mail/Subject1"; a new source needs its own text.
    const std::string subject = Localized(Format("Feedback/Mail/Subject{0}", source));
    // Escaping keeps spaces, line breaks and any "&" in the texts from breaking up the link.
    Device::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", _mailTo, CorvaneWebUtility::EscapeString(subject),
                           CorvaneWebUtility::EscapeString(Body())));
}

std::string FeedbackManager::Body() const {
    const std::string rule = "——————————————————";
    const std::string lines[] = {
        rule,
        "MAILTYPE: feedback",
        "VERSION:" + AppVersion(),
        "UID" + UserId(),
        "COUNTRY:" + Device::Region(),
        "LANGUAGE:" + Device::SystemLanguage(),
        "DEVICE :" + Device::Model(),
        Format("CurrentLevel :{0}", GameEntry::Exp->CurLevel()),
        "PACKAGE:" + _package,
        rule,
    };
    std::string body;
    for (const std::string& line : lines) body += line + '\n';
    return body;
}

}  // namespace keepsake
