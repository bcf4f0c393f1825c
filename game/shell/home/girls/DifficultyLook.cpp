/*
 * Gives each difficulty its text key, tint, button sprite and outline colour from one fixed table.
 */
#include "game/shell/home/girls/DifficultyLook.h"

#include <map>

namespace keepsake {

const DifficultyLook* DifficultyLook::Of(DifficultyType difficulty) {
    // Built at the first call and never changed or freed while the game runs, so callers may keep
    // the pointer that they get.
    static const std::map<DifficultyType, DifficultyLook> looks{
        {DifficultyType::Easy,
         {"UI/Easy", Color::FromBytes(0x0B, 0xE3, 0x00, 0x80), "Common/btn_main3", Color::FromRgb(0x1D6A28)}},
        {DifficultyType::Medium,
         {"UI/Medium", Color::FromBytes(0x21, 0x60, 0xFF, 0x80), "Common/btn_main2", Color::FromRgb(0x1A4E98)}},
        {DifficultyType::Hard,
         {"UI/Hard", Color::FromBytes(0xFF, 0x00, 0x00, 0x66), "Common/btn_main1", Color::FromRgb(0x92223E)}},
    };
    const auto found = looks.find(difficulty);
    return found == looks.end() ? nullptr : &found->second;
}

}  // namespace keepsake
