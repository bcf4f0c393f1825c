/*
 * Fills one girl card from a HomeGirlData snapshot and starts her level when the button is tapped.
 * SetGirlData stores the snapshot, and OnLocalization draws the texts and the state from it, so a
 * change of language needs no new data. A card looks finished, ready or locked, in that order of
 * precedence. The tap reads the live record for readiness, story and grade, and takes only the
 * difficulty and the girl's id from the card.
 */
#include "game/shell/home/girls/HomeGirlItem.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scripts.h"
#include "engine/text/Label.h"
#include "framework/ui/Localized.h"
#include "game/gaming/dialogs/DifficultyDialogViewData.h"
#include "game/gaming/level/LevelComponent.h"
#include "game/gaming/match/GamingComponent.h"
#include "game/girls/gifts/GiftComponent.h"
#include "game/girls/pictures/PictureComponent.h"
#include "game/girls/roster/GirlsComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/forms/UIExtension.h"
#include "game/shell/home/girls/DifficultyLook.h"
#include "game/shell/home/girls/HomeGirlPicture.h"
#include "game/shell/loading/LoadingView.h"
#include "game/shell/main/MainView.h"
#include "game/shell/notices/MessageView.h"

namespace keepsake {

namespace {

const Color EnoughPower{0, 1, 0, 1}, TooLittlePower{1, 0, 0, 1};
const Color LockedOutline = Color::FromRgb(0x574D62);

std::string LocalizedOrEmpty(const std::string& key) {
    // A girl without a record has empty keys, which give a blank text instead of a lookup.
    return key.empty() ? key : Localized(key);
}

/// A story cannot begin without its opening video. False when that is missing, in which case it is sent for.
bool EnsureOpeningVideo(int girlId, int story) {
    const int opening = GameEntry::Girls->GetStoryOpenResourceID(girlId, story);
    // An opening that has been played does not hold the story back, even if its video is not
    // there.
    if (GameEntry::Girls->IsStoryOpeningPlayed(girlId, story)) return true;
    if (GameEntry::Picture->HasStoryOpenActionVideoAssetExisted(opening)) return true;
    GameEntry::Picture->DownloadStoryOpenActionVideo(opening, PictureCategory::MainLevel, story);
    return false;
}

Callback<> LevelEntry(const GirlsData& girl) {
    // The three numbers are copied, because the dialog may run this well after the tap, when the
    // card or the record may have changed.
    return Callback<>::Unowned([girlId = girl.GirlId, grade = girl.CurGrade, story = girl.CurStory] {
        LoadingView::OpenView();
        GameEntry::Level->EnterLevel(girlId, grade, story);
        if (!GameEntry::Gaming->IsGameScene()) LoadingView::CloseView();  // The grade cannot be played.
    });
}

}  // namespace

KEEPSAKE_SCRIPT(HomeGirlItem);

void HomeGirlItem::Bind(Binder& layout) {
    layout.Field("_picture", _picture);
    layout.Field("_txtName", _txtName);
    layout.Field("_txtGirlDis", _txtGirlDis);
    layout.Field("_txtGradeInfo", _txtGradeInfo);
    layout.Field("_txtDetail", _txtDetail);
    layout.Field("_txtButton", _txtButton);
    layout.Field("_difficulty", _difficulty);
    layout.Field("_progress", _progress);
    layout.Field("_startBtn", _startBtn);
    layout.Field("_difficultyBg", _difficultyBg);
    layout.Field("_progressBg", _progressBg);
    layout.Field("_liveNode", _liveNode);
    layout.Field("_lockIcon", _lockIcon);
    layout.Field("_stageTags", _stageTags);
    layout.Action("OnStartButtonClick", &HomeGirlItem::OnStartButtonClick);
}

void HomeGirlItem::SetGirlData(HomeGirlData data, int showPic, bool isShowStartBtn) {
    // Stored first, since the texts, the state and the power below are all drawn from this copy.
    _homeGirlData = std::move(data);
    GetNode().SetName(Format("{0}_Girl_{1}", GirlID(), showPic));
    ShowStartButton(isShowStartBtn);
    OnLocalization();
    _picture->Show(GirlID(), showPic);
}

void HomeGirlItem::ShowStartButton(bool isShow) {
    _startBtn->GetNode().SetActive(isShow);
}

void HomeGirlItem::SetVideoAudioMute(bool mute) {
    _picture->SetVideoAudioMute(mute);
}

void HomeGirlItem::OnLocalization() {
    const HomeGirlData& girl = _homeGirlData;
    _txtName->SetText(girl.GirlName.empty() ? "" : "@" + Localized(girl.GirlName));
    _txtGirlDis->SetText(LocalizedOrEmpty(girl.GirlDis));
    ShowChapter();
    ShowPower();

    _liveNode->SetActive(girl.CanVisit());
    _lockIcon->SetActive(!girl.CanVisit());
    // This also runs on a card already in use, so the tags are hidden each time and only ShowReady
    // brings them back.
    _stageTags->SetActive(false);
    if (girl.IsAllFinish)
        ShowFinished();
    else if (girl.IsReady)
        ShowReady();
    else
        ShowLocked();
}

void HomeGirlItem::ShowChapter() {
    _txtGradeInfo->SetText(Localized("UI/Storychapter", _homeGirlData.CurStory, _homeGirlData.CurGrade));
}

void HomeGirlItem::ShowPower() {
    const std::optional<int> required = _homeGirlData.RequiredPower();
    // No requirement, as for a girl who has finished everything, leaves the line blank instead of
    // showing a zero.
    if (!required) return _txtDetail->SetText("");
    const int power = GameEntry::Gift->GetMoneyPowerValue();
    _txtDetail->SetText(Format("{0}/{1}", power, *required));
    // Equal power is enough: 300/300 is green and 299/300 is red.
    _txtDetail->SetColor(power < *required ? TooLittlePower : EnoughPower);
}

// The button keeps the sprite that the card had, and the outline that goes with it.
void HomeGirlItem::ShowFinished() {
    _txtButton->SetText(Localized("Game/Clear"));
}

void HomeGirlItem::ShowReady() {
    _txtButton->SetText(Localized("UI/Play"));
    const DifficultyLook* look = DifficultyLook::Of(_homeGirlData.Difficulty);
    // For a difficulty outside the table the tags stay hidden, and the button keeps the sprite and
    // outline that it had.
    if (!look) return;
    _stageTags->SetActive(true);
    _difficulty->SetText(Localized(look->labelKey));
    _progress->SetText(Format("{0}/{1}", _homeGirlData.CurGradeFinishedLevel, GirlsGradeData::StageCount));
    _difficultyBg->SetColor(look->tint);
    _progressBg->SetColor(look->tint);
    _startBtn->SetSpriteName(look->buttonSprite);
    _txtButton->SetOutlineColor(look->buttonOutline);
}

void HomeGirlItem::ShowLocked() {
    const int level = _homeGirlData.NextGradeUnLockLevel;
    // Level 12 gives "Lv.12" and the localized text. At 0 there is no level to wait for, and the
    // button stays blank.
    _txtButton->SetText(level > 0 ? Format("Lv.{0} {1}", level, Localized("UI/Unlock/Chapter")) : "");
    // Outline and sprite are both set here, as the card may still wear those of a difficulty.
    _txtButton->SetOutlineColor(LockedOutline);
    _startBtn->SetSpriteName("Common/btn_main");
}

void HomeGirlItem::OnStartButtonClick() {
    // The record is asked for again because the girl may have moved on since the card was filled.
    // A tap on one who is not ready does nothing.
    const GirlsData* girl = GameEntry::Girls->GetGirlsData(GirlID());
    if (!girl || !girl->IsReady()) return;
    // The tap ends here while the video is missing. The download has been requested by then, and
    // the player has to tap again later.
    if (!EnsureOpeningVideo(girl->GirlId, girl->CurStory)) return MessageView::ShowMessage("UI/Download/Level");

    const Callback<> enterLevel = LevelEntry(*girl);
    // Only a hard grade asks first. The dialog gets two ways on, into the level or to the gift
    // tab, while the other difficulties enter at once.
    if (_homeGirlData.Difficulty != DifficultyType::Hard) return enterLevel();
    const Callback<> upgradeGifts = [] { MainView::OpenTabView(HomeTabType::Gift); };
    UIExtension::OpenUIForm(UIFormId::DifficultyDialogView,
                            DifficultyDialogViewData{.OnContinue = enterLevel, .OnUpgrade = upgradeGifts});
}

}  // namespace keepsake
