/*
 * Matches the device's language name against the members of `Language`, with `Unspecified` for no
 * match.
 */
#include "runtime/localization/LocalizationHelper.h"

#include "engine/device/Device.h"

namespace keepsake {

Language LocalizationHelper::SystemLanguage() const {
    return EnumFromName<Language>(Device::SystemLanguage()).value_or(Language::Unspecified);
}

}  // namespace keepsake
