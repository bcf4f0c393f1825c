#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace keepsake {

enum class CorvaneQualityLevelType : uint8_t { Fastest, Fast, Simple, Good, Beautiful, Fantastic };

/// One entry of a list that gives each kind of device its quality.
struct CorvaneDeviceModel {
    std::string DeviceName;
    std::string ModelName;
    CorvaneQualityLevelType QualityLevel = CorvaneQualityLevelType::Fastest;

    void Fields(JsonFields& json) {
        json("m_DeviceName", DeviceName)("m_ModelName", ModelName)("m_QualityLevel", QualityLevel);
    }
};

}  // namespace keepsake
