#pragma once

#include "framework/platform/CorvaneLocalizationJsonHelper.h"

namespace keepsake {

/// The framework's dictionary format, for a game that has no Chinese.
class GameLocalizationJsonHelper : public CorvaneLocalizationJsonHelper {
public:
    Language SystemLanguage() const override;
};

}  // namespace keepsake
