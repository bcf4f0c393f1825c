/*
 * Runs the screen of a match by wiring its parts together and passing calls between them and the
 * match component. OnInit makes the three directing behaviours once, while InitGame sets up each
 * attempt, on opening and again on a start event, after StopAttempt has cleared the one before.
 * During play a finished triple sends stars to the progress bar, and their arrival comes back
 * through OnAddGift, which lets the match check the gift and the board check for the end. Further
 * boards of the same attempt come in through OnGameNextLevel, without a full set-up.
 */
#include "game/gaming/screen/GamingView.h"

#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/Localized.h"
#include "game/data/events/MatchEvents.h"
#include "game/data/events/ShellEvents.h"
#include "game/gaming/board/GamingCollectionBar.h"
#include "game/gaming/board/GamingTileManager.h"
#include "game/gaming/boosters/GamingPropItem.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/gaming/screen/GamingDeveloperTools.h"
#include "game/gaming/screen/SetVoiceView.h"
#include "game/gaming/screen/hud/ComboBadge.h"
#include "game/gaming/screen/hud/GamingUIGift.h"
#include "game/gaming/screen/hud/GoldenGiftOverlay.h"
#include "game/gaming/screen/hud/PlayAreas.h"
#include "game/gaming/screen/hud/StageProgress.h"
#include "game/gaming/screen/picture/MatchPicture.h"
#include "game/gaming/screen/picture/PictureQueue.h"
#include "game/gaming/screen/picture/PictureScan.h"
#include "game/gaming/screen/story/GradeEnding.h"
#include "game/gaming/screen/story/GradeFinishBanner.h"
#include "game/gaming/screen/story/MatchStartup.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/sound/VideoAudioControlUtility.h"
#include "game/shell/topbar/CountingBar.h"
#include "runtime/events/EventComponent.h"

namespace keepsake {

KEEPSAKE_SCRIPT(GamingView);

namespace {

// Not a real id: LoadPic takes zero or less to mean the picture of the current level.
constexpr int CurrentPicture = -1;
constexpr int GiftStars = 5;
constexpr int CombosPerStar = 4;

// One star for every four combos begun, up to five. A combo of 4 gives (4 + 3) / 4 = 1, a combo of
// 5 gives 2, and 21 would give 6 but is held to 5.
int ComboStars(int combo) {
    return std::min((combo + CombosPerStar - 1) / CombosPerStar, GiftStars);
}

}  // namespace

void GamingView::Bind(Binder& layout) {
    VessikBaseUIForm::Bind(layout);
    layout.Field("_tileManager", _parts.board);
    layout.Field("_picture", _parts.picture);
    layout.Field("_areas", _parts.areas);
    layout.Field("_objGiftProgress", _parts.progress);
    layout.Field("_gamingUIGift", _parts.effects);
    layout.Field("_combo", _combo);
    layout.Field("_goldenGift", _goldenGift);
    layout.Field("_gradeFinishNode", _gradeFinishNode);
    layout.Field("_scan", _scan);
    layout.Field("_developerTools", _developerTools);
    layout.Field("_propItems", _propItems);
    layout.Field("_goldBar", _goldBar);
    layout.Field("_moneyBar", _moneyBar);
    layout.Field("_pauseButton", _pauseButton);
    layout.Field("_btnVoice", _btnVoice);
    layout.Field("_imgVoice", _imgVoice);
    layout.Field("_objLowSpace", _objLowSpace);
    layout.Field("_imgButton", _imgButton);
    layout.Field("_txtLevel", _txtLevel);
    layout.Action("OnPauseButtonClick", &GamingView::OnPauseButtonClick);
    layout.Action("OnVoiceClick", &GamingView::OnVoiceClick);
    layout.Action("OnimgBtnClick", &GamingView::OnimgBtnClick);
    layout.Action("OnSkipPicFinishClick", &GamingView::OnSkipPicFinishClick);
}

// Needs the fields that Bind has filled. The ending is made before the picture queue, which is
// handed a reference to it.
void GamingView::OnInit(const std::any& userData) {
    VessikBaseUIForm::OnInit(userData);
    _parts.effects->OnGiftTweenEnd = {this, &GamingView::OnAddGift};
    _parts.areas->SetCollectionBar(_parts.board->CollectionBar());
    _startup = GetNode().Add<MatchStartup>(_parts);
    _ending = GetNode().Add<GradeEnding>(_parts, *_gradeFinishNode);
    _pictureQueue = GetNode().Add<PictureQueue>(_parts, *_scan, *_ending);
    // The developers' stage button works once, so each finished change of picture arms it again.
    _pictureQueue->ChangeFinished.Add(_developerTools.Get(), &GamingDeveloperTools::EnableGmBtn);
}

void GamingView::OnOpen(const std::any& userData) {
    VessikBaseUIForm::OnOpen(userData);
    _goldBar->OnOpen();
    _moneyBar->OnOpen();
    // False here, as ResetAllPropInfint is meant for a restart; the start event passes true.
    InitGame(false);
    Subscribe();
    _developerTools->EnableGmBtn();
}

// The attempt is stopped while the parts are still in use, before the board is reset and the base
// form closes. Dropping the subscriptions here pairs with Subscribe in OnOpen, so opening again
// doesn't leave two handlers for one event.
void GamingView::OnClose(bool isShutdown, const std::any& userData) {
    StopAttempt();
    _parts.board->ResetGame();
    GameEntry::Event->UnsubscribeAll(this);
    _goldBar->OnClose();
    _moneyBar->OnClose();
    VessikBaseUIForm::OnClose(isShutdown, userData);
}

void GamingView::Localization() {
    VessikBaseUIForm::Localization();
    ShowLevel();
}

void GamingView::Subscribe() {
    EventComponent& events = *GameEntry::Event;
    events.Subscribe<GameStartEventArgs>(this, [this] { InitGame(true); });
    events.Subscribe<GameNextLevelEventArgs>(this, &GamingView::OnGameNextLevel);
    events.Subscribe(this, &GamingView::OnGameCombo);
    events.Subscribe(this, &GamingView::OnPropItemCountChange);
    events.Subscribe<PropItemActiveEventArgs>(this, &GamingView::OnPropItemActive);
    events.Subscribe<VideoAudioRefreshEventArgs>(this, &GamingView::OnVideoAudioRefresh);
}

// The order matters. The old attempt is stopped before LoadPic, since both work on the picture
// queue and a later reset would hit the new request. The start-up sequence begins last, when the
// board, the progress bar and the controls are ready for it.
void GamingView::InitGame(bool isRestartGame) {
    GamingComponent& match = *GameEntry::Gaming;
    StopAttempt();
    if (isRestartGame) GameEntry::PropItem->ResetAllPropInfint();
    match.SetGamingView(*this);
    LoadPic(CurrentPicture);

    _parts.board->SetTileContainerActive(true);
    // With no config for the level the board is left without a new one, and the rest of the set-up
    // still runs.
    if (const LevelConfig* level = match.CurLevelConfig()) _parts.board->SetGameConfig(*level);
    // Paused while the screen is being set up; the combo badge doesn't count down in this state.
    match.GamePause();

    _parts.progress->Init();
    _combo->Reset();
    // What a match shows only once it is under way has its glyphs made now, while the level opens, rather than in
    // the frame after a tap.
    _combo->PrepareGlyphs();
    _parts.effects->PrepareGlyphs();
    for (const Label* label : _objLowSpace->FindAllInChildren<Label>()) label->PrepareGlyphs();
    InitControls();
    _developerTools->InitGame();
    _startup->Begin();
}

// Called before each attempt and on closing, so it also runs when nothing has been started yet, as
// on the first opening. Whatever gains a running animation or a pending step needs its reset here,
// or it would carry over into the next attempt.
void GamingView::StopAttempt() {
    _startup->Reset();
    _ending->Reset();
    _pictureQueue->Reset();
    _goldenGift->Reset();
    _parts.effects->ClearGiftAnimations();
    _parts.picture->ResetPicAnim();
    _parts.areas->ResetFinishVideoUIState();
}

void GamingView::InitControls() {
    // A button whose type has no record is passed over and not initialised.
    for (const auto& button : _propItems)
        if (const PropItemData* data = GameEntry::PropItem->PropItemCountDic().Find(button->ItemType()))
            button->OnInit(*data);
    ShowLevel();
    SetLowSpace(false);
    SetLevelGuide(false);
    // Undoes the lock that OnimgBtnClick sets, so the button can be used once in each attempt.
    _imgButton->SetInteractable(true);
    // Without the deep picture set there is no voice button at all.
    _btnVoice->SetActive(PictureComponent::IsDeepPictureSet());
    SetVoice();
}

// Called from Localization too, because the text is put together in the language of the moment and
// wouldn't change by itself.
void GamingView::ShowLevel() {
    _txtLevel->SetText(Localized("Gaming/Level", GameEntry::Gaming->Level()));
}

void GamingView::SetVoice() {
    _imgVoice->SetSpriteName(VideoAudioControlUtility::IsVoiceMuted() ? "Gaming/icon_yuyin1" : "Gaming/icon_yuyin");
}

bool GamingView::IsChangePic() const {
    return _pictureQueue->IsChangePic();
}

int GamingView::GetBonusGold() const {
    return _ending->BonusGold();
}

// While held, the combo's time stands still, so the change to another board doesn't use it up.
void GamingView::SetNextGameAnim(bool held) {
    _combo->SetHeld(held);
}

// The pause button is away for as long as the guide is active.
void GamingView::SetLevelGuide(bool active) {
    _pauseButton->SetActive(!active);
}

// The green background comes before all else and ignores the id. A story flow loads its standby
// picture directly, and only the remaining case goes through the picture queue.
void GamingView::LoadPic(int picId) {
    const int id = picId > 0 ? picId : GameEntry::Gaming->LevelPicID();
    if (MatchPicture::IsGreenBackgroundModel())
        _parts.picture->ShowGreenBackground();
    else if (GameEntry::Gaming->IsStoryFlow())
        _parts.picture->LoadStandby(id);
    else
        _pictureQueue->Request(id);
}

void GamingView::ShowGiftEff(int giftId, Callback<> done) {
    _goldenGift->ShowGiftEff(giftId, std::move(done));
}

// The triple itself sends five stars from where it was made. From the second combo on, another
// group leaves the combo badge with the bonus: a combo of 6 adds (6 + 3) / 4 = 2 stars. Each group
// reports its arrival once, so such a triple leads to two calls of OnAddGift.
void GamingView::OnCombineComplete(int giftValue, Vec2 beginPos, float comboValue) {
    const Node& target = _parts.progress->GetNode();
    _parts.effects->SetStar(static_cast<float>(giftValue), GiftStars, beginPos, target);
    if (const int combo = GameEntry::Gaming->ComboCount(); combo > 1)
        _parts.effects->SetStar(comboValue, ComboStars(combo), _combo->StarSource(), target);
}

void GamingView::ClearTilesAndShowGradeFinish() {
    SetLowSpace(false);
    _ending->ClearTilesAndShowGradeFinish();
}

void GamingView::OnGradeFinish() {
    _ending->OnGradeFinish();
}

void GamingView::OnAddGift() {
    GamingComponent& match = *GameEntry::Gaming;
    // Shown behind the revive dialog too, or the bar would lag until the next triple.
    _parts.progress->OnMainLevelAddGift();
    // Stars may land after play has stopped. The bar has moved by then, but gifts and the end of
    // the game are no longer checked.
    if (!match.IsGaming()) return;
    match.CheckGiftValue();
    _parts.progress->PulseCurrentGift();
    // Comes last, so that the score just landed and any gift it earns are dealt with before the
    // board looks for the end.
    _parts.board->CheckGameEnd();
}

void GamingView::OnGameCombo(const GameComboEventArgs& event) {
    _combo->SetGameCombo(event.ComboIndex);
}

void GamingView::OnPropItemCountChange(const PropItemCountChangeEventArgs& event) {
    // A type without a record, or without a button, is left as it is.
    const PropItemData* data = GameEntry::PropItem->PropItemCountDic().Find(event.ItemType);
    // Types count from 1 and the buttons from 0, so type 1 is button 0. Type 0 wraps round to the
    // largest size_t and fails the size test below.
    const auto index = static_cast<size_t>(event.ItemType) - 1;
    if (data && index < _propItems.size()) _propItems[index]->OnShow(*data);
}

void GamingView::OnPropItemActive() {
    for (const auto& button : _propItems) button->UpdateState();
}

void GamingView::OnGameNextLevel() {
    const LevelConfig* level = GameEntry::Gaming->CurLevelConfig();
    // Leaves before anything is touched, so without a next config the present board stays as it
    // is.
    if (!level) return;
    GameEntry::PropItem->ResetAllPropInfint();
    SetNextGameAnim(true);
    // The board has to know its new level before tiles are dealt from it.
    _parts.board->SetGameConfig(*level);
    _parts.board->DealTile(_parts.progress->OpenCurBox());
}

void GamingView::OnVideoAudioRefresh() {
    _parts.picture->ApplyMuteRules();
    SetVoice();
}

void GamingView::OnPauseButtonClick() {
    const GamingComponent& match = *GameEntry::Gaming;
    if (match.IsCanPauseButonClick() && !match.IsSettlement()) UIExtension::OpenUIForm(UIFormId::GamePauseView);
}

void GamingView::OnVoiceClick() {
    SetVoiceView::SetVoiceMuted(!VideoAudioControlUtility::IsVoiceMuted());
    // Shows the new state at once, without relying on the refresh event.
    SetVoice();
}

void GamingView::OnimgBtnClick() {
    GamingComponent& match = *GameEntry::Gaming;
    // Not before play has begun, or the deal and its guides would go on behind the result.
    if (!match.IsCanCollectTile()) return;
    // Locked after the first press, so one attempt can't be finished twice from here.
    match.OnGameFinish();
    _imgButton->SetInteractable(false);
}

void GamingView::OnSkipPicFinishClick() {
    _pictureQueue->SkipPicFinish();
}

}  // namespace keepsake
