/*
 * Swaps the localization texts for those of another dictionary and can undo the swap. Load keeps
 * the current language and texts, empties the table and starts a read, whose result comes back as
 * a success or failure event. Both handlers ignore events of superseded reads and end in Finish,
 * which drops the kept state and the subscriptions.
 */
#include "framework/platform/DictionaryLoader.h"

#include "framework/foundation/CorvaneAssetUtility.h"
#include "framework/foundation/CorvaneDebug.h"
#include "framework/platform/CorvaneConstant.h"
#include "framework/ui/CorvaneNotification.h"
#include "runtime/core/UserData.h"
#include "runtime/localization/LocalizationComponent.h"

namespace keepsake {

void DictionaryLoader::Load(std::string_view dictionaryName, Language language, Callback<Language> onRestored) {
    LocalizationComponent& localization = *CorvaneGameEntryBase::Localization;
    // Only the first of several overlapping loads takes the snapshot; a later one would keep the
    // table already emptied below.
    if (!_previous) {
        _previous = Previous{localization.CurrentLanguage(), localization.RawStrings()};
        CorvaneGameEntryBase::Event->Subscribe(this, &DictionaryLoader::OnSuccess);
        CorvaneGameEntryBase::Event->Subscribe(this, &DictionaryLoader::OnFailure);
    }
    // Replaces the callback of a load still in flight, which is then never called.
    _onRestored = std::move(onRestored);
    // Makes older reads stale: with serial 2 current, an event that carries serial 1 no longer
    // equals _latest.
    ++_latest.serial;

    // Set before the read, because CorvaneLocalizationJsonHelper takes the elements of the current
    // language.
    localization.SetLanguage(language);
    localization.RemoveAllRawStrings();
    const std::string assetName = CorvaneAssetUtility::GetDictionaryAsset(dictionaryName, CorvaneLoadType::Json);
    CorvaneDebug::Info(assetName, CorvaneDebug::blackTheme);
    localization.ReadData(assetName, _latest);
}

void DictionaryLoader::OnSuccess(const LoadDictionarySuccessEventArgs& event) {
    if (!UserDataIs(event.userData, _latest)) return;
    Finish();
    CorvaneDebug::LogI("Load dictionary '{0}' OK.", event.assetName);
}

void DictionaryLoader::OnFailure(const LoadDictionaryFailureEventArgs& event) {
    if (!UserDataIs(event.userData, _latest)) return;
    // Copied out because Finish destroys _previous, and the callback still needs the language.
    const Language language = _previous.value().language;
    CorvaneGameEntryBase::Localization->SetLanguage(language);
    CorvaneGameEntryBase::Localization->SetRawStrings(std::move(_previous->texts));
    Finish();
    CorvaneDebug::Error(Format("Can not load dictionary '{0}' from '{0}' with error message '{1}'.", event.assetName,
                               event.errorMessage));
    // Called last, when _previous is empty, so a Load started from the callback takes its own
    // snapshot.
    _onRestored.Take()(language);
}

void DictionaryLoader::Finish() {
    using namespace CorvaneConstant::Notification;
    _previous.reset();
    CorvaneGameEntryBase::Event->UnsubscribeAll(this);
    // After a failure too: a form that opened meanwhile found no texts.
    CorvaneNotification::Push(EID_UI_BASE, LANGUAGE);
}

}  // namespace keepsake
