/*
 * Leads the player through a fixed table of steps, with a saved index telling which comes next.
 * `DueStep` picks the step, showing it sets `_shownStep`, and `CompleteStep` clears that and saves
 * the raised index. A booster step is completed from its form through `SetPropGuide`. The tile
 * step lifts its tiles above an overlay and is completed when all of them are tapped or the shade
 * is; `StopLevelGuide` alone cleans up and leaves the step due.
 */
#include "game/gaming/guide/GuideComponent.h"

#include <algorithm>
#include <array>

#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "game/data/constants/SettingKeys.h"
#include "game/data/enums/UIFormId.h"
#include "game/gaming/board/GamingTileItem.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/boosters/RewardTypeUtility.h"
#include "game/gaming/guide/LevelGuideView.h"
#include "game/gaming/guide/PropGuideView.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "runtime/settings/SettingComponent.h"

namespace keepsake {

/// One step of the tutorial. The texts are keys.
struct GuideData {
    GuideType type;
    const char* text;
    const char* title = "";
    PropItemType booster{};
};

namespace {

// The saved progress is an index into this table, so moving or inserting an entry changes which
// step a returning player gets.
constexpr std::array Steps{
    GuideData{GuideType::LevelGuide, "Tutorial/Novice/Text1"},
    GuideData{GuideType::PropGuide, "Item/Remove/Text", "Item/Remove", PropItemType::Draw},
    GuideData{GuideType::PropGuide, "Item/Shuffle/Text", "Item/Shuffle", PropItemType::Shuffle},
    GuideData{GuideType::PropGuide, "Item/Booster/Text", "Item/Booster", PropItemType::Magic},
    GuideData{GuideType::PropGuide, "Item/Star/Text", "Item/Star", PropItemType::Star},
};

// On the first board these three are of one kind, and uncovered.
constexpr std::array GuideItemNumID{19, 20, 21};
constexpr Canvas AboveOverlay{SortingLayer::Game, 100};

}  // namespace

KEEPSAKE_SCRIPT(GuideComponent);

void GuideComponent::Init() {
    _curGuideStep = GameEntry::Setting->GetInt(Constant::Setting::GuideCurStepSaveKey, 0);
}

const GuideData* GuideComponent::DueStep() const {
    // An index past the end means that the tutorial is over: with five steps, 4 is the last one
    // and 5 gives none.
    const bool hasStep = _curGuideStep >= 0 && _curGuideStep < std::ssize(Steps);
    return hasStep && GameEntry::Gaming->IsMainLevel() ? &Steps[_curGuideStep] : nullptr;
}

void GuideComponent::CompleteStep() {
    _shownStep = nullptr;
    GameEntry::Setting->SetInt(Constant::Setting::GuideCurStepSaveKey, ++_curGuideStep);
}

bool GuideComponent::TryShowPropGuide(Callback<> onClose) {
    const GuideData* step = DueStep();
    // On false, `onClose` is never run, so the caller has to carry on by itself.
    if (!step || step->type != GuideType::PropGuide) return false;
    ShowPropGuide(*step, std::move(onClose));
    return true;
}

void GuideComponent::CheckNeedGuide() {
    if (TryShowPropGuide({})) return;
    // Booster steps were handled above, so a step still due here is the one with the tiles.
    if (const GuideData* step = DueStep()) ShowLevelGuideView(*step);
}

void GuideComponent::ShowPropGuide(const GuideData& step, Callback<> onClose) {
    // The pointer stays valid because steps live in the constant table.
    _shownStep = &step;
    UIExtension::OpenUIForm(UIFormId::PropGuideView,
                            PropGuideViewData{step.booster, step.title, step.text, std::move(onClose)});
    _firstPropType.push_back(static_cast<int>(RewardTypeUtility::GetRewardTypeByPropItemType(step.booster)));
}

void GuideComponent::SetPropGuide(PropItemType type) {
    // Completing the step clears `_shownStep`, so a second call cannot skip a step.
    if (!_shownStep || _shownStep->booster != type) return;
    GameEntry::PropItem->SetPropGuide(type);
    CompleteStep();
}

bool GuideComponent::TryTakeFirstPropReward(std::vector<int>& types, std::vector<int>& counts) {
    // Taking the list empties it, so a second call returns false. Two boosters give the counts 1
    // and 1.
    types = std::exchange(_firstPropType, {});
    counts.assign(types.size(), 1);
    return !types.empty();
}

void GuideComponent::ShowLevelGuideView(const GuideData& step) {
    // Puts back tiles still lifted by an earlier showing before the lists are filled again.
    StopLevelGuide();
    for (const auto& tile : GameEntry::Gaming->Board()->UseTiles()) {
        if (std::ranges::count(GuideItemNumID, tile->NumId()) == 0) continue;
        _guideTileItem.push_back(tile);
        _maskTarget.emplace_back(tile->GetNode())->SetCanvas(AboveOverlay);
    }
    // A board without these tiles shows nothing, and the step stays due.
    if (_guideTileItem.empty()) return;

    _shownStep = &step;
    PointAtNextTile();
    GameEntry::Gaming->View()->SetLevelGuide(true);
}

// Needs `_shownStep` and at least one tile still to be tapped. An open overlay is given the new
// tile; otherwise one is requested, and `_overlaySerial` keeps a further call from requesting
// another before it appears.
void GuideComponent::PointAtNextTile() {
    const LevelGuideViewData data{_guideTileItem.front()->GetNode(), _shownStep->text};
    if (auto* overlay = UIExtension::GetUIForm<LevelGuideView>(UIFormId::LevelGuideView))
        overlay->SetData(data);
    else if (!_overlaySerial)
        _overlaySerial = UIExtension::OpenUIForm(UIFormId::LevelGuideView, data);
}

void GuideComponent::CheckLevelGuideNextStep(const GamingTileItem& tile) {
    // The tiles may be tapped in any order. Nothing is erased for other tiles, or when no lesson
    // is running.
    if (std::erase_if(_guideTileItem, [&](const auto& wanted) { return wanted.Get() == &tile; }) == 0) return;
    if (_guideTileItem.empty())
        CompleteLevelGuide();
    else
        PointAtNextTile();
}

void GuideComponent::CompleteLevelGuide() {
    // Lifted tiles mark a running lesson, so a repeated call cannot complete the step after it.
    if (_maskTarget.empty()) return;
    CompleteStep();
    // Kept aside because `StopLevelGuide` resets it.
    const auto overlay = _overlaySerial;
    StopLevelGuide();
    if (overlay) UIExtension::CancelHomeUIRequest(*overlay, UIFormId::LevelGuideView);
}

void GuideComponent::StopLevelGuide() {
    // Returning here also leaves the `_shownStep` of a booster introduction untouched.
    if (_maskTarget.empty()) return;
    for (const auto& tile : std::exchange(_maskTarget, {}))
        if (tile) tile->SetCanvas(std::nullopt);
    _guideTileItem.clear();
    _shownStep = nullptr;
    _overlaySerial.reset();
    if (MatchScreen* screen = GameEntry::Gaming->View()) screen->SetLevelGuide(false);
}

}  // namespace keepsake
