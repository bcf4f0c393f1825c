// An attempt from its start to its last stage. How it ends is in GamingComponentEnding.cpp.
#include "game/gaming/match/GamingComponent.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "framework/foundation/CorvaneDebug.h"
#include "game/data/Constant.h"
#include "game/data/constants/AnalyticsNames.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/rows/MatchRows.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/board/TileKinds.h"
#include "game/gaming/boosters/PropItemComponent.h"
#include "game/gaming/match/AutoPlayHooks.h"
#include "game/gaming/match/IGameModeStrategy.h"
#include "game/gaming/match/MatchScreen.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/platform/DurezAnalytics.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/sound/SoundExtension.h"
#include "runtime/core/BaseComponent.h"
#include "runtime/events/EventComponent.h"
#include "runtime/tables/DataTableComponent.h"

namespace keepsake {

namespace {

using Stop = GamingStopTimeType;

// The two ways an attempt can be over, as one mask for `HasStopFlag`.
constexpr Stop Ended = Stop::GameOver | Stop::GameFinish;

void CloseOpenForms(std::initializer_list<UIFormId> ids) {
    for (const UIFormId id : ids)
        if (UIExtension::HasUIForm(id)) UIExtension::CloseUIForm(id);
}

// Empty when nothing is.
std::string_view WhatIsMissing(const GamingContext& context) {
    // The first problem found is the one reported. The texts are literals, so the returned view
    // stays valid.
    if (!context.CurLevelConfig) return "[CreateGamingData] LevelConfigs is null or empty!";
    if (context.GradeGiftValue.empty()) return "[CreateGamingData] GradeGiftValue is null or empty!";
    if (!context.IsHaveNextLevel()) return "[CreateGamingData] The grade has no stage left to play.";
    return {};
}

}  // namespace

KEEPSAKE_SCRIPT(GamingComponent);

// Defined here, where `AutoPlayHooks` is a complete type, as destroying `_autoPlayer` requires.
GamingComponent::GamingComponent() = default;
GamingComponent::~GamingComponent() = default;

void GamingComponent::Bind(Binder& layout) {
    layout.Value("_isAutoGame", _isAutoGame);
}

void GamingComponent::Init() {
    BuildComboDatas();
    BuildSubtitles();
}

void GamingComponent::BuildComboDatas() {
    _comboDatas.clear();
    for (const CorvaneComboInfo& row : GameEntry::DataTable->GetTable<CorvaneComboInfo>()) {
        const Color color{row.Color.at(0), row.Color.at(1), row.Color.at(2)};
        _comboDatas.push_back({color, row.Combo, row.Time, row.Add});
    }
}

void GamingComponent::BuildSubtitles() {
    _storyVideoSubtitleConfigs.clear();
    for (const auto& row : GameEntry::DataTable->GetTable<CorvaneStoryVideoSubtitleInfo>()) {
        // A row needs a text key, a duration above zero and a delay of zero or more. A bad row is
        // logged and skipped, and the others still load.
        if (row.LocalizationKey.empty() || row.Duration <= 0 || row.Delay < 0)
            Log::Warning(Format("Ignoring invalid story subtitle configuration: ID={0}.", row.Id));
        else
            _storyVideoSubtitleConfigs[row.VideoID].push_back(row);
    }
    // Rows of one video with the same delay keep their order from the table.
    for (auto& [video, rows] : _storyVideoSubtitleConfigs)
        std::ranges::stable_sort(rows, {}, &CorvaneStoryVideoSubtitleInfo::Delay);
}

// Null for a video without valid rows. The pointer holds until `BuildSubtitles` clears the map
// again.
const std::vector<CorvaneStoryVideoSubtitleInfo>* GamingComponent::GetStoryVideoSubtitleConfigs(int videoId) const {
    const auto found = _storyVideoSubtitleConfigs.find(videoId);
    return found == _storyVideoSubtitleConfigs.end() ? nullptr : &found->second;
}

void GamingComponent::GameStart(int girlId, int grade, GameModeType gameModeType, int storyId) {
    auto strategy = GameModeStrategyFactory::CreateStrategy(gameModeType);
    // The new attempt is prepared in local variables and checked before anything of the running
    // one is touched, so a start that fails leaves the current match as it was.
    GamingContext context;
    context.GirlId = girlId;
    context.Story = storyId;
    context.Grade = grade;
    context.GameEnterType = _gameEnterType;
    strategy->SetLevelData(context);
    if (const std::string_view missing = WhatIsMissing(context); !missing.empty()) return Log::Error(missing);

    // From here on the start goes through. The old attempt is ended while its own strategy and
    // context are still in place.
    AbandonAttempt();
    _gameMode = gameModeType;
    _currentStrategy = std::move(strategy);
    _context = std::move(context);
    BeginAttempt();
    ShowBoard();

    CorvaneDebug::LogD("[FlowTrace][1/9] GameStart girlId={0}, grade={1}, mode={2}, storyId={3}, needCompleteCount={4}",
                       girlId, CurGrade(), _gameMode, CurStory(), NeedCompleteLevelCount());
    // Called only now because the automatic player reads the new attempt from the match itself.
    if (AutoPlayHooks* player = AutoPlayer()) player->LogRouteChange();
    GameEntry::Girls->CheckGradeStartPreloadPictures(girlId, CurStory(), CurGrade());
    _currentStrategy->OnGameStartEvent(_context);
    // The opening video plays without the music of the match.
    if (_needPlayOpeningVideo)
        SoundExtension::StopMusic();
    else
        SoundExtension::PlayMusicByIdAndGirlId(SoundID::Music, girlId);
}

// Whatever of the last attempt is still under way must not reach the next one, or the home screen.
void GamingComponent::AbandonAttempt() {
    // Gift effects still in flight carry the old number, and `CombineComplete` drops their scores
    // because of it.
    ++_attempt;
    // Those dropped scores no longer count themselves off, so the counter is cleared here.
    _pendingScores = 0;
    _isGaming = false;
    _comboCount = 0;
    EndPropComboTime();
    // There is no board before the match screen exists.
    if (GamingTileManager* board = Board()) board->ResetGame();
}

void GamingComponent::BeginAttempt() {
    _isGameScene = true;
    _isGaming = true;
    _isSettlement = false;
    // An assignment, not an addition: it also clears a pause or an ending left over from the last
    // attempt.
    _stopFlags = Stop::FirstMatch;
    _mainLevelSettlementGold.reset();
    _needPlayOpeningVideo = IsStoryFlow() && !GameEntry::Girls->IsStoryOpeningPlayed(GirlId(), CurStory());
    if (IsStoryFlow())
        CorvaneDebug::LogD("[FlowTrace][1/9] StoryFlow enabled - girlId={0}, storyId={1}, needOpeningVideo={2}",
                           GirlId(), CurStory(), _needPlayOpeningVideo);
}

void GamingComponent::ShowBoard() {
    GameEntry::Event->FireNow(GameBoardShowEventArgs{});
    // A screen that is already open is told to start over; otherwise it is opened.
    if (UIExtension::HasUIForm(UIFormId::GamingView))
        GameEntry::Event->FireNow(GameStartEventArgs{Level()});
    else
        UIExtension::OpenUIForm(UIFormId::GamingView);
    CloseOpenForms({UIFormId::HomeView, UIFormId::GameVictoryView, UIFormId::GameFailView, UIFormId::MainView});
}

void GamingComponent::NextGradeGame() {
    // Passes the markers for the current grade and story, whereas `RestartGame` passes the numbers
    // of the attempt being played.
    GameStart(GirlId(), CurrentGrade, GameModeType::MainLevel, CurrentStory);
}

void GamingComponent::RestartGame() {
    GameStart(GirlId(), CurGrade(), GameModeType::MainLevel, CurStory());
}

void GamingComponent::ExitGame(HomeTabType homeTabType, bool isOpenView) {
    AbandonAttempt();
    _isGameScene = false;
    SoundExtension::PlayMusic(SoundID::MainBGM);
    // Abandoning the attempt leaves the context in place, so its pictures are still known here.
    GameEntry::Picture->PriorityDownload(_context.PictureIDs, false);

    // The home component shows the loading screen and opens the tab bar.
    GameEntry::Event->FireNow(GameExitEventArgs{homeTabType, isOpenView});
    GameEntry::PropItem->ResetAllPropInfint();
    CloseOpenForms({UIFormId::GamingView, UIFormId::LevelGuideView, UIFormId::GameVictoryView, UIFormId::GameFailView});
    // Cleared last: closing `LevelGuideView` makes `GuideComponent` ask for `View()`.
    _gamingView = nullptr;
}

MatchScreen* GamingComponent::View() const {
    // Null without a match screen, and `Board()` is then null too, so callers have to check.
    return dynamic_cast<MatchScreen*>(_gamingView.Get());
}

GamingTileManager* GamingComponent::Board() const {
    const MatchScreen* view = View();
    return view ? &view->TileManager() : nullptr;
}

void GamingComponent::PauseGame() {
    GameEntry::Base->PauseGame();
    GameEntry::Event->Fire(GamePauseEventArgs{true});
}

void GamingComponent::ResumeGame() {
    GameEntry::Base->ResumeGame();
    GameEntry::Event->Fire(GamePauseEventArgs{false});
}

void GamingComponent::SetStopFlag(GamingStopTimeType flag, bool set) {
    // Each reason to stop has its own bit. Taking back `GamePause` leaves a running
    // `GameCombinTween` in force.
    _stopFlags = set ? _stopFlags | flag : static_cast<Stop>(static_cast<int>(_stopFlags) & ~static_cast<int>(flag));
}

bool GamingComponent::HasStopFlag(GamingStopTimeType mask) const {
    // One matching flag is enough, not the whole mask.
    return (static_cast<int>(_stopFlags) & static_cast<int>(mask)) != 0;
}

bool GamingComponent::IsCanCollectTile() const {
    // `FirstMatch` and `GameCombinTween` do not keep tiles from being collected; boosters also
    // wait for the latter.
    return !_isSettlement && !HasStopFlag(Stop::GamePause | Ended);
}

bool GamingComponent::IsCanUseBooster() const {
    return IsCanCollectTile() && !HasStopFlag(Stop::GameCombinTween);
}

bool GamingComponent::IsCanPauseButonClick() const {
    return !HasStopFlag(Ended);
}

void GamingComponent::AddGameCombo(int count) {
    // Capped, so adding `MaxComboCount` reaches the top from any count, as `StartPropComboTime`
    // does.
    _comboCount = std::min(_comboCount + count, MaxComboCount);
    GameEntry::Event->Fire(GameComboEventArgs{_comboCount});
}

void GamingComponent::ResetGameCombo() {
    _comboCount = 0;
    GameEntry::Event->Fire(GameComboEventArgs{0});
}

void GamingComponent::StartPropComboTime() {
    // While the time is running, a further call neither extends it nor fires another combo event.
    if (IsPropComboTime()) return;
    AddGameCombo(MaxComboCount);
    _propComboTime =
        Tweens::Delay(Constant::PropComboTime, {GameEntry::PropItem, &PropItemComponent::CheckPropItemActive});
}

void GamingComponent::CheckComBoTimeState() {
    // `View()` is tested first, which is what makes the unchecked `Board()` after it valid.
    if (View() && Board()->CheckLevelAllCombined() && IsHaveNextLevel()) View()->SetNextGameAnim(true);
}

void GamingComponent::CombineComplete(int giftId, Vec2 beginPos) {
    MatchScreen* view = View();
    if (!view) return;
    // Read now rather than when the effect ends, because the combo may have changed by then.
    const float comboAdd = GetComboData(_comboCount).comboAdd;
    const int giftValue = GameEntry::Gift->GetGiftValue(giftId);
    // The attempt's number is captured by value and compared when the effect is over, so a gift
    // from an abandoned attempt adds nothing to the next.
    const auto addScore = [=, this, attempt = _attempt] {
        if (attempt == _attempt) AddScore(giftId, giftValue, comboAdd, beginPos);
    };
    // Raised before the effect starts, so that the count is right even if the callback runs at
    // once.
    ++_pendingScores;
    view->ShowGiftEff(giftId, {this, addScore});
}

void GamingComponent::AddScore(int giftId, int giftValue, float comboAdd, Vec2 beginPos) {
    --_pendingScores;
    // The combo adds a share of the gift's value: a gift worth 10 with an add of 0.5 brings 5
    // more, 15 in all.
    const float comboValue = comboAdd * static_cast<float>(giftValue);
    _context.CurGiftValue += static_cast<float>(giftValue) + comboValue;
    if (AutoPlayHooks* player = AutoPlayer()) player->LogCombine(giftId, giftValue, comboAdd, CurGiftValue());
    if (MatchScreen* view = View()) view->OnCombineComplete(giftValue, beginPos, comboValue);
}

void GamingComponent::CheckGiftValue() {
    // `GetIsCompleteLevel` is also true when no stage is left, so the test for a next level is
    // what keeps the settlement from starting twice.
    if (!_isGaming || !IsHaveNextLevel() || !GetIsCompleteLevel()) return;
    CorvaneDebug::LogD("[FlowTrace][2/9] GiftValue threshold reached! cur={0}, need={1}, completed={2}/{3}",
                       CurGiftValue(), CurGradeNeedGiftValue(), TempCompleteLevelCount(), NeedCompleteLevelCount());
    // One large gain can complete several stages, hence the loop. The picture of the stage is
    // noted before each try.
    for (int picture = LevelPicID(); _context.TryCompleteStage(); picture = LevelPicID()) {
        CorvaneDebug::LogD("[FlowTrace][2/9] Stage completed {0}/{1}, GiftValue={2}", TempCompleteLevelCount(),
                           NeedCompleteLevelCount(), CurGiftValue());
        // Stages can share a picture, so a new one is loaded only when the id has changed.
        if (LevelPicID() != picture && View()) View()->LoadPic(-1);
    }
    // With stages left, the match simply goes on.
    if (IsHaveNextLevel()) return;

    CorvaneDebug::Log(
        "[FlowTrace][3/9] All stages complete - clearing tiles with coin anim then showing grade finish!");
    BeginSettlement();
    if (MatchScreen* view = View()) view->ClearTilesAndShowGradeFinish();
}

bool GamingComponent::GetIsCompleteLevel() const {
    // False before the first start. With no stage left it is true without asking for a threshold.
    return _currentStrategy && (!IsHaveNextLevel() || _context.IsCurGiftVauleEnough(CurGradeNeedGiftValue()));
}

bool GamingComponent::CanUseItem(PropItemType type) const {
    const GamingTileManager* board = Board();
    if (!board) return false;
    switch (type) {
        case PropItemType::Draw: return board->CanUseDrawItem();
        case PropItemType::Shuffle: return board->CanUseShuffleItem();
        case PropItemType::Magic: return board->CanUseMagicItem();
        // The only booster that does not depend on the state of the board, though it too needs one
        // to exist.
        case PropItemType::Star: return !IsPropComboTime();
    }
    return false;
}

void GamingComponent::UseItem(PropItemType type) {
    if (!CanUseItem(type)) return;
    using namespace Constant::AnalyticsID;
    // Has to follow the numbering of `PropItemType`, which is turned into an index below: value 1
    // takes the first counter. A new booster needs an entry here.
    constexpr std::array UseCounters{TOTAL_BOOSTERUSE_1, TOTAL_BOOSTERUSE_2, TOTAL_BOOSTERUSE_3, TOTAL_BOOSTERUSE_4};
    switch (type) {
        // `CanUseItem` has already made sure that there is a board.
        case PropItemType::Draw: Board()->UseDrawItem(); break;
        case PropItemType::Shuffle: Board()->UseShuffleItem(); break;
        case PropItemType::Magic: Board()->UseMagicItem(); break;
        case PropItemType::Star: StartPropComboTime(); break;
    }
    GameEntry::Analytics->OnShuShuUserAddDic(UseCounters.at(static_cast<size_t>(type) - 1), 1);
}

void GamingComponent::Update() {
    // Asking for the player also creates it when needed. Once the switch is off, the field is
    // emptied and the old player stopped a single time, then destroyed.
    if (AutoPlayHooks* player = AutoPlayer())
        player->Tick();
    else if (_autoPlayer)
        std::exchange(_autoPlayer, nullptr)->StopAuto();
}

AutoPlayHooks* GamingComponent::AutoPlayer() {
    if (!_isAutoGame) return nullptr;
    // Without a factory there is no player, and callers get null as if the switch were off.
    if (!_autoPlayer && AutoPlayHooks::Factory) {
        _autoPlayer = AutoPlayHooks::Factory(*this);
        // The field is already set, so a call back into the match from here finds this player and
        // does not make another.
        _autoPlayer->StartAuto();
    }
    return _autoPlayer.get();
}

void GamingComponent::GMCompleteLevel() {
    CorvaneDebug::Log("GMCompleteLevel ");
    // Lifts the value to just what the stage needs and keeps the old one, so the screen is given
    // the difference: from 30 to 100 it gets 70.
    const float before = std::exchange(_context.CurGiftValue, static_cast<float>(CurGradeNeedGiftValue()));
    if (MatchScreen* view = View()) view->OnGMCombineComplete(CurGiftValue() - before);
}

void GamingComponent::GMHideAllTile() {
    if (GamingTileManager* board = Board()) board->HideAllTile();
}

void GamingComponent::GMCombine() {
    if (!Board()) return;
    const TileList table = Board()->GetTableTile();
    // Collects the tiles that match the first one on the table, at most `TilesPerKind` of them.
    // `sent` rises only for matching tiles, and `front()` is not reached when the table is empty.
    for (int sent = 0; const auto& tile : table)
        if (tile->TileId() == table.front()->TileId() && sent++ < TilesPerKind) Board()->CollectTile(*tile);
}

}  // namespace keepsake
