#include "runtime/localization/LocalizationHelper.h"

#include "engine/device/Device.h"

namespace keepsake {

Language LocalizationHelper::SystemLanguage() const {
    // TODO(Device): Device::SystemLanguage()
    return EnumFromName<Language>("English").value_or(Language::Unspecified);
}

}  // namespace keepsake
