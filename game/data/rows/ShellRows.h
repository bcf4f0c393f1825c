#pragma once

#include "framework/ui/CorvaneUIFormBaseInfo.h"
#include "game/data/DataRow.h"

// The tables of sounds and forms.
namespace keepsake {

/// A piece of music, an effect or a voice line; the id is its `SoundID`.
struct CorvaneSoundInfo : DataRow<CorvaneSoundInfo> {
    static constexpr std::string_view TableName = "SoundInfo";

    std::string AssetName;  // Without extension; "{0}" stands for a girl's id.
    float Volume = 0;
    int Type = 0;  // 1 music, 2 effect, 3 voice.
    int Priority = 0;
    bool Loop = false;

    ColumnList Columns() {
        return {{"Id", &Id},     {"AssetName", &AssetName}, {"Volume", &Volume},
                {"Type", &Type}, {"Priority", &Priority},   {"Loop", &Loop}};
    }
};

/// A form; the id is its `UIFormId`.
struct CorvaneUIFormInfo : DataRow<CorvaneUIFormInfo, CorvaneUIFormBaseInfo> {
    static constexpr std::string_view TableName = "UIFormInfo";

    ColumnList Columns() {
        return {{"Id", &Id},
                {"RootName", &RootName},
                {"ModuleName", &ModuleName},
                {"AssetName", &AssetName},
                {"UIGroupName", &UIGroupName},
                {"AllowMultiInstance", &AllowMultiInstance},
                {"PauseCoveredUIForm", &PauseCoveredUIForm}};
    }
};

}  // namespace keepsake
