/*
 * Passes the language that the framework's helper reports through NormalizeLanguage, so callers
 * get the normalized language instead of the raw one.
 */
#include "game/shell/GameLocalizationJsonHelper.h"

#include "engine/scene/Scripts.h"
#include "game/data/constants/Languages.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GameLocalizationJsonHelper);

Language GameLocalizationJsonHelper::SystemLanguage() const {
    return Constant::Languages::NormalizeLanguage(CorvaneLocalizationJsonHelper::SystemLanguage());
}

}  // namespace keepsake
